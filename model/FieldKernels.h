#pragma once
// Vector kernels of the field superposition. SumWaves sums the waves of many
// sources at a strip of consecutive samples: for each few vectors of samples
// it adds every source's contribution in registers and stores once, so no
// buffer needs zeroing and no source reads and writes the whole buffer. The
// observers hand it a strip (one row of a grid, a profile along a segment, or
// a single point) and the prepared sources (WaveSources); the kernels know
// nothing of the scene classes.
//
// Sample i of a strip lies at (x0 + i·sx, y0 + i·sy). The position relative
// to each source is formed from the index, never by repeated addition, so
// long rows do not drift; the strip's start is subtracted from each source's
// reference point in double.
//
// The phase is reduced in turns (distance / wavelength, fractional part) before
// any trigonometry, so samples a hundred wavelengths away keep the accuracy of
// near ones; a source's phase shift is applied as a rotation of the result.
// Coordinates are clamped to +-1e18 before squaring, so no finite input
// produces an infinity or a NaN.

#include <cstddef>
#include <cstdint>

#include "model/Types.h"

namespace ond {

class WaveSources;

struct SampleStrip {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
};

// A strip in scene coordinates, its start in double.
struct SceneStrip {
    double x0 = 0.0;
    double y0 = 0.0;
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
    // out[i] = base[i] + the sum of all sources' contributions at sample i, for
    // i < n. `base` may be null (the sum alone) or equal to `out`.
    static void SumWaves(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip,
                         const WaveSources& sources);

    // One source added to a strip whose positions are relative to the source's
    // reference point (out += contribution).
    static void AddPointWave(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src);
    static void AddLineWave(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src);
    static void AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src);

    // The instruction set the dispatcher chose on this machine (for benchmark labels).
    static const char* TargetName();
};

} // namespace ond
