#pragma once

#include <QFuture>

class QThreadPool;

namespace Background {
namespace Detail {
// Runs the registered job of that number on a thread of `pool`.
QFuture<void> startTask(QThreadPool* pool, quint64 number);
// The worker's side: takes the job out of the registry and runs its work.
void execute(quint64 number);
} // namespace Detail
} // namespace Background
