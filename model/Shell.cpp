#include "model/Shell.h"

#include <atomic>

namespace ond {

namespace {

class QuietShell : public Shell {
public:
    bool EditPointExciter(COndariumDoc&, ErregerPunkt&) override { return false; }
    bool EditLineExciter(COndariumDoc&, ErregerLinie&) override { return false; }
    bool EditSegmentExciter(COndariumDoc&, ErregerStrecke&) override { return false; }
    bool EditExcitersOnLine(COndariumDoc&, ErregerAufLinie&) override { return false; }
    bool EditNGonExciter(COndariumDoc&, ErregerNEck&) override { return false; }
    void EditCommonProperties(COndariumDoc&, float, float) override {}
    void EditSettings(COndariumDoc&) override {}
    void OpenObserverView(COndariumDoc&, Beobachter*, ObserverViewKind) override {}
    int MaxFrameRate() const override { return 50; }
    void PublishFramesPerSecond(float) override {}
    void ShowProgress(int) override {}
};

QuietShell g_quiet;
std::atomic<Shell*> g_shell{&g_quiet};

} // namespace

Shell& GetShell() { return *g_shell.load(); }

Shell* SetShell(Shell* shell)
{
    Shell* old = g_shell.exchange(shell ? shell : &g_quiet);
    return old == &g_quiet ? nullptr : old;
}

} // namespace ond
