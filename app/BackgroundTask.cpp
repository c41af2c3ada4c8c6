// The only place that instantiates QtConcurrent's task templates. Under ThreadSanitizer this
// file is built without instrumentation, like Qt itself: the task is made on one thread and
// run on another, ordered by the pool's own locks, which the sanitizer cannot see. The task
// carries a number only; the job behind it crosses under a lock the sanitizer follows.
#include "app/BackgroundTask.h"

#include <QtConcurrent/QtConcurrentRun>

QFuture<void> Background::Detail::startTask(QThreadPool* pool, quint64 number)
{
    return QtConcurrent::run(pool, [number] { execute(number); });
}
