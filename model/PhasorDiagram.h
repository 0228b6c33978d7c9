#pragma once
// The field at one point taken apart: every exciter's contribution as a
// phasor, in scene order, so that a display can draw them head to tail and
// show how their sum (the observer's value) comes about.
//
// A group contributes one phasor per member when it has at most
// kMembersShown members, else one phasor for the sum of its members.
//
// The contributions come from the scalar reference kernels, each on its own;
// their sum agrees with the observer's vector-kernel sum to rounding.
//
// The exciters being placed or dragged are kept apart at the end, so a drag
// replaces only theirs; when the drag ends they become part of the scene
// (where the document appends them too).

#include <cstdint>
#include <span>
#include <vector>

#include "model/Types.h"

namespace ond {

class Erreger;
class Konfiguration;

class PhasorDiagram {
public:
    static constexpr std::int32_t kMembersShown = 12;

    struct Arrow {
        Phasor value;             // at time 0
        std::int32_t exciter = 0; // position of the exciter in scene order, the moving ones last
        std::int32_t member = -1; // the group member shown, or -1 for the whole exciter
    };

    // Forgets every exciter (a full recomputation begins).
    void Clear();
    // Forgets the moving exciters only (a pass over them begins).
    void ClearMoving();
    // The moving exciters become the last exciters of the scene.
    void CommitMoving();
    // The next exciter in scene order, or the next moving one, measured at p.
    void Add(Erreger& exciter, const Konfiguration& config, ScenePoint p, bool moving);

    // Head-to-tail order: the scene's exciters, then the moving ones.
    std::span<const Arrow> Arrows() const { return arrows_; }
    // Exciters seen (arrows may be fewer: an exciter without sources has none).
    std::int32_t ExciterCount() const { return staticExciters_ + movingExciters_; }
    // The resultant at time 0.
    Phasor Sum() const;
    // Σ|A| over the arrows: the length no chain of them can exceed, and the
    // scale of the picture (it follows the sources' amplitudes, not the
    // resultant, which may vanish).
    double MagnitudeSum() const { return staticMagnitude_ + movingMagnitude_; }

    // The phasor at time t: a·e^(−it), whose imaginary part is the field's
    // state sin(φ − t)·|a| as the point view plots it.
    static Phasor Rotated(Phasor a, float time);

private:
    std::vector<Arrow> arrows_;
    std::vector<Phasor> sources_; // scratch of Add
    std::size_t movingStart_ = 0;
    std::int32_t staticExciters_ = 0;
    std::int32_t movingExciters_ = 0;
    double staticMagnitude_ = 0.0;
    double movingMagnitude_ = 0.0;
};

} // namespace ond
