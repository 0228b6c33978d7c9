/*
 * Draws the computation's progress as a 40-column bar on standard error. Nothing appears during
 * the first 300 ms after construction. Once the bar is shown, every new percentage redraws it in
 * place with a carriage return. FinishProgress, which the destructor also calls, ends the bar's
 * line once.
 */
#include "cli/CliShell.h"

#include <algorithm>
#include <cstdio>

namespace ond {

namespace {
// Short renders finish before a bar would be worth looking at.
constexpr auto kQuietTime = std::chrono::milliseconds(300);
// The literal of '#' characters passed as the fill has exactly this many characters, and %.*s
// never reads past it.
constexpr int kBarWidth = 40;
} // namespace

CliShell::CliShell(bool showProgress) : showProgress_(showProgress), start_(std::chrono::steady_clock::now()) {}

CliShell::~CliShell() { FinishProgress(); }

void CliShell::ShowProgress(int percent)
{
    if (!showProgress_ || percent == lastPercent_)
        return;
    // The delay applies only before the first drawing.
    if (!barShown_ && std::chrono::steady_clock::now() - start_ < kQuietTime)
        return;
    // Set only when drawing, so a value suppressed during the quiet time is still drawn later.
    lastPercent_ = percent;
    barShown_ = true;
    const int p = std::clamp(percent, 0, 100);
    // For 57%, 57·40/100 = 22 in integer division, giving 22 '#' characters and 18 spaces.
    const int filled = p * kBarWidth / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################",
                 kBarWidth - filled, "", p);
    std::fflush(stderr);
}

void CliShell::FinishProgress()
{
    if (barShown_) {
        std::fputc('\n', stderr);
        // Reset so that a second call, such as the destructor's after an explicit one, prints
        // nothing.
        barShown_ = false;
    }
}

} // namespace ond
