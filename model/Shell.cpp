/*
 * Holds the installed shell in an atomic pointer that starts at a quiet instance of the base
 * class.
 */
#include "model/Shell.h"

#include <atomic>

namespace ond {

namespace {

class QuietShell : public Shell {};

QuietShell g_quiet;
std::atomic<Shell*> g_shell{&g_quiet};

} // namespace

Shell& GetShell() { return *g_shell.load(); }

Shell* SetShell(Shell* shell)
{
    Shell* old = g_shell.exchange(shell ? shell : &g_quiet);
    // The quiet default is reported to callers as nullptr.
    return old == &g_quiet ? nullptr : old;
}

} // namespace ond
