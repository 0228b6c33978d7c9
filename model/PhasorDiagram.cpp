/*
 * Keeps all arrows in one vector: the static exciters' arrows come first, below movingStart_, and
 * the moving exciters' arrows form the tail. Clear resets everything, ClearMoving drops only the
 * tail before a new drag pass, and CommitMoving turns the tail into static arrows. Counts and
 * magnitude sums are kept separately for each part, so every step updates them without rescanning
 * the arrows.
 */
#include "model/PhasorDiagram.h"

#include <cmath>

#include "model/Beobachter.h"
#include "model/ErregerGruppe.h"

namespace ond {

void PhasorDiagram::Clear()
{
    arrows_.clear();
    movingStart_ = 0;
    staticExciters_ = 0;
    movingExciters_ = 0;
    staticMagnitude_ = 0.0;
    movingMagnitude_ = 0.0;
}

void PhasorDiagram::ClearMoving()
{
    // Shrinking to movingStart_ removes exactly the moving exciters' arrows, because Add keeps
    // every static arrow below that mark.
    arrows_.resize(movingStart_);
    movingExciters_ = 0;
    movingMagnitude_ = 0.0;
}

void PhasorDiagram::CommitMoving()
{
    movingStart_ = arrows_.size();
    staticExciters_ += movingExciters_;
    staticMagnitude_ += movingMagnitude_;
    movingExciters_ = 0;
    movingMagnitude_ = 0.0;
}

void PhasorDiagram::Add(Erreger& exciter, const Konfiguration& config, ScenePoint p, bool moving)
{
    // A static exciter arriving after moving ones (not done by the
    // recomputation) would break the order; it counts as moving then.
    if (!moving && movingExciters_ > 0)
        moving = true;
    // The exciter's position is the count seen so far, taken before this exciter is counted, so
    // numbering starts at 0.
    const std::int32_t index = ExciterCount();
    sources_.clear();
    Beobachter::AppendReferenceContributions(exciter, config, p, sources_);

    const std::size_t first = arrows_.size();
    const bool group = dynamic_cast<const ErregerGruppe*>(&exciter) != nullptr;
    // A group with more than kMembersShown sources is summed in double into a single arrow with
    // member −1. For example, 13 members give one arrow, while 12 give twelve.
    if (group && sources_.size() > static_cast<std::size_t>(kMembersShown)) {
        double re = 0.0;
        double im = 0.0;
        for (const Phasor& a : sources_) {
            re += a.re;
            im += a.im;
        }
        arrows_.push_back({{static_cast<float>(re), static_cast<float>(im)}, index, -1});
    } else {
        for (std::size_t i = 0; i < sources_.size(); ++i)
            arrows_.push_back({sources_[i], index, group ? static_cast<std::int32_t>(i) : -1});
    }

    double magnitude = 0.0;
    for (std::size_t i = first; i < arrows_.size(); ++i)
        magnitude += std::hypot(static_cast<double>(arrows_[i].value.re), static_cast<double>(arrows_[i].value.im));

    if (moving) {
        ++movingExciters_;
        movingMagnitude_ += magnitude;
    } else {
        // A static exciter moves the mark past its own arrows, which keeps the moving arrows
        // strictly behind it.
        movingStart_ = arrows_.size();
        ++staticExciters_;
        staticMagnitude_ += magnitude;
    }
}

Phasor PhasorDiagram::Sum() const
{
    double re = 0.0;
    double im = 0.0;
    for (const Arrow& a : arrows_) {
        re += a.value.re;
        im += a.value.im;
    }
    return {static_cast<float>(re), static_cast<float>(im)};
}

Phasor PhasorDiagram::Rotated(Phasor a, float time)
{
    const double c = std::cos(static_cast<double>(time));
    const double s = std::sin(static_cast<double>(time));
    // Multiplies by e^(−it) = cos t − i·sin t, giving re' = re·cos + im·sin and im' = im·cos −
    // re·sin.
    return {static_cast<float>(a.re * c + a.im * s), static_cast<float>(a.im * c - a.re * s)};
}

} // namespace ond
