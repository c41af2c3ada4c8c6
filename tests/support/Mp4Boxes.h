#pragma once

#include <QByteArray>
#include <QtEndian>

// MP4 boxes spelled out byte by byte, independently of the reader under test, for recordings
// in every state a crash or a full disk leaves them in.
namespace Mp4Boxes {

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A box with a 32-bit size.
inline QByteArray box(const char* type, const QByteArray& content = QByteArray())
{
    return be32(quint32(8 + content.size())) + QByteArray(type, 4) + content;
}

// The same with the size in the 64-bit "largesize" after the type.
inline QByteArray largeBox(const char* type, const QByteArray& content = QByteArray())
{
    return be32(1) + QByteArray(type, 4) + be64(quint64(16 + content.size())) + content;
}

// Size 0: the box runs to the end of the file.
inline QByteArray openBox(const char* type, const QByteArray& content = QByteArray())
{
    return be32(0) + QByteArray(type, 4) + content;
}

inline QByteArray ftyp()
{
    return box("ftyp", QByteArray("iso6") + be32(0) + QByteArray("iso6mp41"));
}

// A movie box; a fragmented recording's announces its fragments with an "mvex".
inline QByteArray moov(bool fragmented = true)
{
    const QByteArray header = box("mvhd", QByteArray(100, '\0'));
    return box("moov", fragmented ? header + box("mvex", box("trex", QByteArray(24, '\0'))) : header);
}

// A track's part of a fragment: its "trun" lists `samples` samples.
inline QByteArray traf(quint32 samples)
{
    return box("traf", box("tfhd", be32(0x20000) + be32(1)) + box("trun", be32(0x000001) + be32(samples) + be32(0)));
}

inline QByteArray moof(quint32 samples)
{
    return box("moof", box("mfhd", be32(0) + be32(1)) + traf(samples));
}

// A fragment: its index and its media.
inline QByteArray fragment(quint32 samples)
{
    return moof(samples) + box("mdat", QByteArray(int(40 + samples), '\x5a'));
}

// What a finished fragmented file ends with: the fragment index, closed by an "mfro" that
// gives the index's size.
inline QByteArray mfra()
{
    const QByteArray tfra = box("tfra", QByteArray(16, '\0'));
    return box("mfra", tfra + box("mfro", be32(0) + be32(quint32(8 + tfra.size() + 16))));
}

} // namespace Mp4Boxes
