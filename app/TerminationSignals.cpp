/*
 * A signal's number travels as one byte through a socket pair to readSignal(), which emits it from
 * the event loop; the pair is file-wide because a signal handler receives no object pointer.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] written by the handler, [1] read by the notifier.
int signalSocket[2] = {-1, -1};
const int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onTerminationSignal(int number)
{
    // The interrupted code may be about to check errno, which write() can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Non-blocking: with the socket full a request is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : handledSignals)
        sigaction(number, &action, nullptr);
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // A second object keeps a null notifier, so its destructor leaves the owner's handlers alone.
    if (signalSocket[0] >= 0)
        return; // one owner per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSocket) != 0) {
        signalSocket[0] = signalSocket[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    // Installed last, so the handler never finds the socket unmade.
    setHandler(onTerminationSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier)
        return;
    // Handlers go before the sockets close, or a late signal could write to a reused descriptor.
    setHandler(SIG_DFL);
    delete notifier;
    ::close(signalSocket[0]);
    ::close(signalSocket[1]);
    signalSocket[0] = signalSocket[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // Drains all waiting bytes; the empty non-blocking socket returns -1, ending the loop.
    while (::read(signalSocket[1], &byte, 1) == 1)
        emit requested(int(byte));
}
