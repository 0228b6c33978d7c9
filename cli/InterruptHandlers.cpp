#include "cli/InterruptHandlers.h"

#include <csignal>
#include <unistd.h>

#include "platform/FileIO.h"

namespace ond {

namespace {

// Whether standard error is a terminal, decided before any signal can come
// (the handler may only call async-signal-safe functions).
volatile sig_atomic_t g_terminal = 0;

extern "C" void OnInterrupt(int signal)
{
    RemoveUnfinishedTemporaryFile();
    if (g_terminal)
        (void)::write(STDERR_FILENO, "\n", 1);
    if (signal == SIGINT)
        ::_exit(130);
    // Die of the signal itself, so the parent sees what happened.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void InstallInterruptHandlers()
{
    g_terminal = ::isatty(STDERR_FILENO) ? 1 : 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored by the caller (nohup, background jobs) stays ignored.
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace ond
