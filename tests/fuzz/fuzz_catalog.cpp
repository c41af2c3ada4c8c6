// The library catalog reader on arbitrary bytes: it must never crash or allocate beyond the
// input, and whatever it reads must come back unchanged after a write and a second read.
#include "library/PhotoCatalog.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

bool same(const QString& a, const QString& b)
{
    return a == b && a.isNull() == b.isNull();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 24))
        return 0;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    const QVector<PhotoCatalog::Record> records = PhotoCatalog::read(in);

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!PhotoCatalog::writeRecords(out, static_cast<qint32>(records.size()), records))
        std::abort();
    out.close();

    QBuffer back(&written);
    back.open(QIODevice::ReadOnly);
    const QVector<PhotoCatalog::Record> reread = PhotoCatalog::read(back);
    if (reread.size() != records.size())
        std::abort();
    for (int i = 0; i < records.size(); ++i) {
        if (!same(records[i].fullpath, reread[i].fullpath) || !same(records[i].caption, reread[i].caption))
            std::abort();
    }
    return 0;
}
