#pragma once

#include "composite/CompositeFeedback.h"

#include <QString>
#include <QStringList>

namespace Composite {

// One combination of picture files into a new picture file, as the command line and the
// library view run it: checks the files, combines them, and writes the result with the
// magnification (density) of the photo the others were fitted to. Nothing is written unless
// the whole run succeeds: a failed or cancelled run leaves no file behind.
enum class Kind { FocusStack, Stitch };

struct JobRequest
{
    Kind kind = Kind::FocusStack;
    QStringList inputs;
    QString output; // its suffix chooses the format: .jpg (the usual), .png, .tif or .bmp
    bool crop = true; // stitching only: crop to the largest full rectangle
};

struct JobResult
{
    Outcome outcome = Outcome::Done;
    QString message; // the reason, when not Done
    QStringList notes; // remarks on a success
    QStringList unplaced; // stitching: the photos that could not be placed
};

// The checks that need no decoding: the number of files, each file's header through the
// picture gate, the pictures' sizes (focus stacking) and the output's format and folder. Done
// when all pass. The whole decode, with its own refusals, happens as the work loads each photo.
JobResult checkJob(const JobRequest& request);

// Checks, combines and writes; may take long. Call on a worker thread from a window.
JobResult runJob(const JobRequest& request, const Feedback& feedback);

// A free file name next to the first input for the result, such as "a_stack.jpg" or
// "a_stitch (2).jpg".
QString suggestedOutput(Kind kind, const QStringList& inputs);

} // namespace Composite
