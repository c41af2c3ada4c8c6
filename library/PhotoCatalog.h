#pragma once

#include <QList>
#include <QString>
#include <QVector>

class QIODevice;
class Photo;

// The catalog file of a library view: a big-endian data stream holding the entry count of
// the list when it was saved, then (full path, caption) string pairs. Older versions left out
// the entries whose files were gone, so the count may exceed the records. No magic number,
// no version field.
namespace PhotoCatalog {

struct Record
{
    QString fullpath;
    QString caption;
};

// Reads what it can: stops at the end of the data or at the first damaged string, keeping
// the records read completely so far. A record whose caption is cut short keeps a null
// caption. Never allocates more than the device still holds. `damaged`, when given, tells
// whether reading stopped before the end of the data.
QVector<Record> read(QIODevice& in, bool* damaged = nullptr);

// Writes the count (`photos.size()`) and one record per entry, in list order, whether its
// file is there or not. False when the device refused a write.
bool write(QIODevice& out, const QList<Photo*>& photos);

// Writes exactly the given count and records; used where existence does not matter.
bool writeRecords(QIODevice& out, qint32 count, const QVector<Record>& records);

} // namespace PhotoCatalog
