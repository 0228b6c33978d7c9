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
