#pragma once

#include <QByteArray>
#include <QtGlobal>

// The longest start of `utf8` that takes at most `maxBytes` bytes and does not end inside a
// character: for names that must fit a fixed buffer or a file system's limit. Inline, so the
// library's thumbnail names use it without linking the camera pipeline.
inline QByteArray utf8Prefix(const QByteArray& utf8, int maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    int length = qMax(0, maxBytes);
    // A continuation byte (10xxxxxx) where the cut falls means a character would be split.
    while (length > 0 && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    return utf8.left(length);
}
