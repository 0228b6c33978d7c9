#pragma once
// The radiating sources of a field computation, prepared once for the summing
// kernel (FieldKernels::SumWaves): grouped by kind, each with its reference
// point and the constants the kernel needs (turns per unit, the amplitude as
// a complex number that carries the phase shift). Sources with data that is
// not finite are left out.

#include <cstddef>
#include <vector>

#include "model/FieldKernels.h"

namespace ond {

// Distance to phase in turns: perUnitHi + perUnitLo is 1 / wavelength with
// twice float precision; ampCos + i·ampSin is amplitude·e^(i·phaseShift).
struct WavePhase {
    float perUnitHi = 0.0f;
    float perUnitLo = 0.0f;
    float perUnitHiHigh = 0.0f; // upper half of perUnitHi's mantissa, for targets without FMA
    float ampCos = 0.0f;
    float ampSin = 0.0f;

    WavePhase() = default;
    WavePhase(float waveNumber, float phaseShift, double amplitude);
};

struct PackedPoint {
    double refX = 0.0;
    double refY = 0.0;
    WavePhase phase;
    float wavelength = 1.0f;
    float sqrtWavelength = 1.0f;
};

struct PackedLine {
    double refX = 0.0;
    double refY = 0.0;
    WavePhase phase;
    float normalX = 0.0f;
    float normalY = 1.0f;
};

struct PackedSegment {
    double refX = 0.0;
    double refY = 0.0;
    WavePhase phase; // amplitude / interpolation points, so the directivities just add up
    float wavelength = 1.0f;
    float sqrtWavelength = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float firstX = 0.0f; // first interpolation point relative to the reference
    float firstY = 0.0f;
    float stepX = 0.0f;
    float stepY = 0.0f;
    float halfUPerLength = 0.0f;      // u/2 per unit of L·|sin θ|, radians
    float halfUTurnsPerLength = 0.0f; // the same in turns
    std::int32_t interpolation = 0;
    bool damped = false;
};

class WaveSources {
public:
    static PackedPoint Pack(ScenePoint reference, const PointSource& src);
    static PackedLine Pack(ScenePoint reference, const LineSource& src);
    // Not for interpolation below 1 (such a segment radiates nothing).
    static PackedSegment Pack(ScenePoint reference, const SegmentSource& src);

    void AddPoint(ScenePoint reference, const PointSource& src);
    void AddLine(ScenePoint reference, const LineSource& src);
    void AddSegment(ScenePoint reference, const SegmentSource& src);
    void Clear();

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return points.size() + dampedPoints.size() + lines.size() + segments.size(); }

    std::vector<PackedPoint> points;
    std::vector<PackedPoint> dampedPoints;
    std::vector<PackedLine> lines;
    std::vector<PackedSegment> segments;
};

} // namespace ond
