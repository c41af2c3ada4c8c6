#pragma once

#include "composite/CompositeFeedback.h"
#include "composite/CompositeText.h"

#include <QString>

#include <opencv2/core.hpp>

#include <mutex>
#include <new>

namespace Composite {

// Runs `work(watched)`, where `watched` passes the progress on to `feedback` and remembers its
// stage. An OpenCV assertion or an allocation that fails, in any stage, becomes a failure that
// names the stage: OpenCV's checks fire on inputs no test foresaw, and must not end the
// program with the user's library.
template <class Result, class Work> Result guarded(const Feedback& feedback, const QString& firstStage, Work work)
{
    std::mutex mutex;
    QString stage = firstStage;
    Feedback watched = feedback;
    watched.progress = [&](double fraction, const QString& text) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stage = text;
        }
        feedback.report(fraction, text);
    };
    QString reason;
    try {
        return work(static_cast<const Feedback&>(watched));
    } catch (const cv::Exception& e) {
        reason = QString::fromStdString(e.err.empty() ? e.msg : e.err);
    } catch (const std::bad_alloc&) {
        reason = Text::tr("not enough memory");
    }
    Result result;
    result.outcome = Outcome::CannotCombine;
    std::lock_guard<std::mutex> lock(mutex);
    result.message = Text::tr("%1 failed: %2").arg(stage, reason);
    return result;
}

} // namespace Composite
