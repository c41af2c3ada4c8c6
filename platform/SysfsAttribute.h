#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A sysfs attribute without the newline the kernel ends it with; nothing when it cannot be read.
std::optional<QByteArray> readSysfsAttribute(const QString& path);
