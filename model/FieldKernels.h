#pragma once
// Vector kernels of the field superposition: each adds the contribution of one
// exciter to a strip of consecutive phasors. The observers hand them a strip
// (one row of a grid, a profile along a segment, or a single point) and the
// exciter's cached values; the kernels know nothing of the scene classes.
//
// Sample i of a strip lies at (x0 + i·sx, y0 + i·sy) relative to the
// exciter's reference point. The position is formed from the index, never by
// repeated subtraction, so long rows do not drift.
//
// The phase is reduced in turns (distance / wavelength, fractional part) before
// any trigonometry, so samples a hundred wavelengths away keep the accuracy of
// near ones. Coordinates are clamped to +-1e18 before squaring, so no finite
// input produces an infinity or a NaN.

#include <cstddef>
#include <cstdint>

#include "model/Types.h"

namespace ond {

struct SampleStrip {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
};

// Point exciter (and every group member).
struct PointSource {
    float amplitude = 1.0f;
    float phaseShift = 0.0f;
    float waveNumber = kTwoPi; // 2π / wavelength
    float wavelength = 1.0f;
    bool damped = false;
};

// Infinite line exciter through the reference point with unit normal (normalX, normalY).
struct LineSource {
    float amplitude = 1.0f;
    float phaseShift = 0.0f;
    float waveNumber = kTwoPi;
    float normalX = 0.0f;
    float normalY = 1.0f;
};

// Segment exciter from the reference point P1 to P1 + (dx, dy).
struct SegmentSource {
    float amplitude = 1.0f;
    float phaseShift = 0.0f;
    float waveNumber = kTwoPi;
    float wavelength = 1.0f;
    float inverseWavelength = 1.0f;
    float dx = 1.0f;
    float dy = 0.0f;
    float segmentLength = 1.0f;
    float normalAngle = kHalfPi; // atan2 of the unit normal; the reference kernel needs it
    std::int32_t interpolation = 10;
    bool damped = false;
};

class FieldKernels {
public:
    static void AddPointWave(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src);
    static void AddLineWave(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src);
    static void AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src);

    // The instruction set the dispatcher chose on this machine (for benchmark labels).
    static const char* TargetName();
};

} // namespace ond
