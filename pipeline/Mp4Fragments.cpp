#include "pipeline/Mp4Fragments.h"

#include <QFile>
#include <QtEndian>

#include <limits>

namespace {

constexpr qint64 kHeader = 8;
// A fragment's index is a few hundred bytes; anything far larger is not one of ours.
constexpr qint64 kLargestMoof = 1 << 20;
// The trailing "mfro": header, version and flags, and the size of the "mfra" it closes.
constexpr qint64 kMfroSize = 16;

struct Box
{
    QByteArray type;
    qint64 start = 0;
    qint64 header = 0;
    qint64 size = 0; // whole box; past the end of the file when it was cut off
};

// The box at `pos`, or false when no box header fits there.
bool readBox(QIODevice& file, qint64 pos, qint64 fileSize, Box& box)
{
    if (fileSize - pos < kHeader || !file.seek(pos))
        return false;
    const QByteArray head = file.read(kHeader);
    if (head.size() != kHeader)
        return false;
    box.start = pos;
    box.type = head.mid(4, 4);
    box.header = kHeader;
    const quint32 size32 = qFromBigEndian<quint32>(head.constData());
    if (size32 == 1) {
        const QByteArray large = file.read(8);
        if (large.size() != 8)
            return false;
        box.header = 16;
        const quint64 size64 = qFromBigEndian<quint64>(large.constData());
        box.size =
            size64 > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(size64);
    } else if (size32 == 0) {
        box.size = fileSize - pos; // to the end of the file
    } else {
        box.size = size32;
    }
    return box.size >= box.header;
}

// Calls visit(type, content offset, content size) for each complete box in data[from, to).
template <typename Visit> void forEachBox(const QByteArray& data, qint64 from, qint64 to, Visit visit)
{
    qint64 pos = from;
    while (to - pos >= kHeader) {
        const qint64 size = qFromBigEndian<quint32>(data.constData() + pos);
        if (size < kHeader || size > to - pos)
            return;
        visit(QByteArray(data.constData() + pos + 4, 4), pos + kHeader, size - kHeader);
        pos += size;
    }
}

// Samples listed by the "trun" boxes of the "traf" boxes in a "moof"'s content.
qint64 samplesIn(const QByteArray& moof)
{
    qint64 samples = 0;
    forEachBox(moof, 0, moof.size(), [&](const QByteArray& type, qint64 start, qint64 size) {
        if (type != "traf")
            return;
        forEachBox(moof, start, start + size, [&](const QByteArray& inner, qint64 at, qint64 length) {
            if (inner == "trun" && length >= 8)
                samples += qFromBigEndian<quint32>(moof.constData() + at + 4); // after version and flags
        });
    });
    return samples;
}

// Whether a "moov" holds an "mvex", which announces fragments: a recording cut before its
// first complete "moof" is still a fragmented one. Only its children's headers are read.
bool announcesFragments(QIODevice& file, const Box& moov)
{
    const qint64 end = moov.start + moov.size;
    Box child;
    for (qint64 pos = moov.start + moov.header; readBox(file, pos, end, child) && child.size <= end - pos;
         pos += child.size) {
        if (child.type == "mvex")
            return true;
    }
    return false;
}

} // namespace

namespace Mp4Fragments {

Mp4Layout readLayout(QIODevice& file)
{
    Mp4Layout layout;
    const qint64 fileSize = file.size();
    qint64 pos = 0;
    bool moofWaiting = false; // a complete "moof" whose "mdat" has not come yet
    qint64 moofSamples = 0;
    bool allComplete = true;
    bool endsWithMfra = false;
    while (pos < fileSize) {
        Box box;
        if (!readBox(file, pos, fileSize, box) || box.size > fileSize - pos) {
            allComplete = false;
            // Cut inside its first "moof", a recording has no complete one to show it is fragmented.
            if (layout.isMp4 && box.type == "moof")
                layout.fragmented = true;
            break;
        }
        const qint64 end = pos + box.size;
        endsWithMfra = box.type == "mfra";
        if (pos == 0 && box.type != "ftyp")
            return layout;
        if (box.type == "ftyp") {
            layout.isMp4 = layout.isMp4 || pos == 0;
        } else if (box.type == "moov") {
            layout.hasMovie = true;
            if (announcesFragments(file, box))
                layout.fragmented = true;
            if (layout.fragments == 0)
                layout.completeEnd = end;
        } else if (box.type == "moof") {
            layout.fragmented = true;
            moofWaiting = true;
            moofSamples = 0;
            if (box.size - box.header <= kLargestMoof && file.seek(pos + box.header))
                moofSamples = samplesIn(file.read(box.size - box.header));
        } else if (box.type == "mdat" && moofWaiting) {
            moofWaiting = false;
            ++layout.fragments;
            layout.frames += moofSamples;
            layout.completeEnd = end;
        }
        pos = end;
    }
    layout.finished = layout.isMp4 && layout.hasMovie && allComplete && (!layout.fragmented || endsWithMfra);
    return layout;
}

Mp4Layout readLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Mp4Layout();
    return readLayout(file);
}

bool cutToCompleteFragments(const QString& path, Mp4Layout* layoutOut)
{
    QFile file(path);
    // A missing file is no recording; opening it for writing would make an empty one.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    const Mp4Layout layout = readLayout(file);
    if (layoutOut)
        *layoutOut = layout;
    if (!layout.isMp4 || !layout.hasMovie || layout.fragments == 0)
        return false;
    // A finished file has nothing half-written, and its "mfra" must stay.
    if (layout.finished || layout.completeEnd == file.size())
        return true;
    return file.resize(layout.completeEnd);
}

bool isIncompleteRecording(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A finished fragmented file ends with "mfro", which gives the size of the "mfra" it closes.
    const qint64 size = file.size();
    if (size >= kMfroSize + kHeader && file.seek(size - kMfroSize)) {
        // Fewer bytes than asked when the file shrank meanwhile.
        const QByteArray mfro = file.read(kMfroSize);
        const qint64 mfraSize = mfro.size() == kMfroSize ? qFromBigEndian<quint32>(mfro.constData() + 12) : 0;
        if (mfro.mid(4, 4) == "mfro" && mfraSize >= kHeader && mfraSize <= size && file.seek(size - mfraSize)) {
            const QByteArray head = file.read(kHeader);
            if (head.mid(4, 4) == "mfra" && qFromBigEndian<quint32>(head.constData()) == mfraSize)
                return false;
        }
    }
    if (!file.seek(0))
        return false;
    const Mp4Layout layout = readLayout(file);
    return layout.isMp4 && layout.fragmented && !layout.finished;
}

} // namespace Mp4Fragments
