#include "library/PhotoCatalog.h"

#include "library/Photo.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

enum class StringRead { Complete, Truncated, Damaged };

bool readUInt32(QIODevice& in, quint32* value)
{
    uchar raw[4];
    if (in.read(reinterpret_cast<char*>(raw), 4) != 4)
        return false;
    *value = qFromBigEndian<quint32>(raw);
    return true;
}

// The stream's string form: a byte count (0xFFFFFFFF for a null string), then UTF-16BE.
StringRead readString(QIODevice& in, QString* out)
{
    *out = QString();
    quint32 bytes = 0;
    if (!readUInt32(in, &bytes))
        return StringRead::Truncated;
    if (bytes == 0xffffffffu)
        return StringRead::Complete;
    if (bytes == 0) {
        *out = QLatin1String("");
        return StringRead::Complete;
    }
    if (bytes & 1u)
        return StringRead::Damaged;
    // A length beyond the remaining data is a cut-short file, not something to allocate.
    if (static_cast<quint64>(bytes) > static_cast<quint64>(in.bytesAvailable()))
        return StringRead::Truncated;
    const int units = static_cast<int>(bytes / 2);
    QString text(units, Qt::Uninitialized);
    if (in.read(reinterpret_cast<char*>(text.data()), bytes) != static_cast<qint64>(bytes))
        return StringRead::Truncated;
    qFromBigEndian<ushort>(text.constData(), units, text.data());
    *out = text;
    return StringRead::Complete;
}

} // namespace

namespace PhotoCatalog {

QVector<Record> read(QIODevice& in, bool* damaged)
{
    QVector<Record> records;
    quint32 count = 0;
    bool stopped = !in.atEnd() && !readUInt32(in, &count);
    // The count includes entries that were not written; it does not bound the loop.
    while (!stopped && !in.atEnd()) {
        Record record;
        if (readString(in, &record.fullpath) != StringRead::Complete) {
            stopped = true;
            break;
        }
        const StringRead caption = readString(in, &record.caption);
        records.append(record);
        stopped = caption != StringRead::Complete;
    }
    if (damaged)
        *damaged = stopped;
    return records;
}

bool write(QIODevice& out, const QList<Photo*>& photos)
{
    QDataStream stream(&out);
    stream << static_cast<qint32>(photos.size());
    // Entries whose files are away are written too: the drive may only be unmounted.
    for (const Photo* photo : photos)
        photo->save(stream);
    return stream.status() == QDataStream::Ok;
}

bool writeRecords(QIODevice& out, qint32 count, const QVector<Record>& records)
{
    QDataStream stream(&out);
    stream << count;
    for (const Record& record : records)
        stream << record.fullpath << record.caption;
    return stream.status() == QDataStream::Ok;
}

} // namespace PhotoCatalog
