#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// The top-level layout of an MP4 file as the recorder writes it: "ftyp", "moov", then a
// "moof" and an "mdat" per fragment, and "mfra" once the file has been finished. A recording
// cut off by a crash or a failed write lacks the "mfra" and may end inside a box.
struct Mp4Layout
{
    bool isMp4 = false; // starts with a complete "ftyp"
    bool hasMovie = false; // a complete "moov"
    bool fragmented = false; // has a "moof" (complete or not), or its "moov" announces them
    bool finished = false; // every box complete, and a fragmented file ends with its "mfra"
    int fragments = 0; // complete "moof" + "mdat" pairs
    qint64 frames = 0; // samples in those fragments
    qint64 completeEnd = 0; // end of the last complete fragment (of the "moov" when none)
};

namespace Mp4Fragments {

// Reads the layout of the file from its current start; never reads a box's media.
Mp4Layout readLayout(QIODevice& file);
Mp4Layout readLayout(const QString& path);
// Cuts an unfinished fragmented recording back to the end of its last complete fragment, so
// nothing half-written follows. False when it holds no complete fragment or cannot be cut.
// `layout`, when given, receives the layout before the cut.
bool cutToCompleteFragments(const QString& path, Mp4Layout* layout = nullptr);
// A recording that ended early: a fragmented MP4 that was never finished. Cheap for a
// finished file (only its tail is read).
bool isIncompleteRecording(const QString& path);

} // namespace Mp4Fragments
