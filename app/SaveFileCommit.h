#pragma once

#include <QSaveFile>

// QSaveFile::commit() does not notice a write that fails while its buffer is flushed on
// close (a full disk, a file size limit) and would put the cut-short file in place.
// Flushing first and checking the result keeps the old file in that case; the temporary
// file is discarded when `file` goes away uncommitted.
inline bool commitWhole(QSaveFile& file)
{
    if (file.flush())
        return file.commit();
    // A write that stopped part-way leaves only "Unknown error"; the next attempt fails at
    // once and records the system's reason (no space, file too large) for the message.
    file.flush();
    return false;
}

// Replaces the file at `path` with `bytes`, or leaves it as it was; `error`, when given,
// receives the system's reason for a failure.
inline bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitWhole(file))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
