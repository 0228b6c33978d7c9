#pragma once
// The renderer's stand-in for the application: no dialogs, no windows, and
// the progress of the field computation as a bar on standard error when that
// is a terminal and the computation takes longer than a moment.

#include <chrono>

#include "model/Shell.h"

namespace ond {

class CliShell : public Shell {
public:
    explicit CliShell(bool showProgress);
    ~CliShell() override;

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
    void ShowProgress(int percent) override;

    // Ends the bar's line if one was drawn.
    void FinishProgress();

private:
    bool showProgress_;
    bool barShown_ = false;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point start_;
};

} // namespace ond
