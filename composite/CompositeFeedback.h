#pragma once

#include <QString>

#include <functional>

namespace Composite {

// How a long combination reports its progress and learns that it should stop. Both callbacks
// are called on the thread doing the work; either may be empty.
struct Feedback
{
    // `fraction` in [0, 1]; `stage` a short translated text such as "Aligning photo 3 of 10".
    std::function<void(double fraction, const QString& stage)> progress;
    // True once the caller wants the work abandoned; checked between steps.
    std::function<bool()> cancelled;

    void report(double fraction, const QString& stage) const
    {
        if (progress)
            progress(fraction, stage);
    }
    bool stopRequested() const { return cancelled && cancelled(); }
};

// How a combination ended. The command line turns these into its exit status.
enum class Outcome {
    Done,
    Cancelled,
    CannotCombine, // the pictures were read but do not go together (sizes, overlap, scene)
    BadInput, // wrong number of pictures, or a file that cannot be read or written
};

} // namespace Composite
