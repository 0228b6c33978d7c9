#pragma once
// What the field is at one pixel of a 2D view: the scene point under it and,
// once the view has computed its field there, the phasor read as amplitude,
// phase, intensity and the momentary value that "Zustand" shows.
//
// Reading never waits for a frame: while a frame holds the view's drawLock
// (a recomputation may take long) only the scene point is given.

#include "model/Types.h"

namespace ond {

class CFieldView2D;

struct FieldReadout {
    ScenePoint point;
    // Pixels per scene unit of the view (for the precision shown).
    float pixelsPerUnit = 0.0f;
    bool hasField = false;
    float amplitude = 0.0f;  // modulus of the phasor
    float phase = 0.0f;      // radians, 0 ≤ phase < 2π
    float intensity = 0.0f;  // amplitude²
    float momentary = 0.0f;  // amplitude · sin(phase − time), as "Zustand" paints it
    unsigned displayMode = DisplayState;

    // The readout at pixel p (client coordinates) of the view; any thread.
    static FieldReadout At(CFieldView2D& view, PixelPoint p);
};

} // namespace ond
