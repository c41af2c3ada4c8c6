#pragma once

#include <QString>

namespace TestSupport {
// Writes `bytes` to `path`, creating parent folders; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
// Reads the whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);
} // namespace TestSupport
