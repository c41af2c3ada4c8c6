#include "platform/SysfsAttribute.h"

#include <QFile>

std::optional<QByteArray> readSysfsAttribute(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray value = f.read(4096); // one page, the most an attribute holds
    if (value.endsWith('\n'))
        value.chop(1);
    return value;
}
