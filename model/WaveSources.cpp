#include "model/WaveSources.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ond {

namespace {

// Coordinates beyond this would overflow when squared (the kernels' limit).
constexpr float kCoordLimit = 1e18f;

} // namespace

WavePhase::WavePhase(float waveNumber, float phaseShift, double amplitude)
{
    const double perUnit = static_cast<double>(waveNumber) / (2.0 * M_PI);
    perUnitHi = static_cast<float>(perUnit);
    perUnitLo = static_cast<float>(perUnit - perUnitHi);
    if (!std::isfinite(perUnitHi) || !std::isfinite(perUnitLo)) {
        perUnitHi = 0.0f;
        perUnitLo = 0.0f;
    }
    const float c = perUnitHi * 4097.0f;
    perUnitHiHigh = std::isfinite(c) ? c - (c - perUnitHi) : perUnitHi;
    // The phase shift in turns first, as the distance's phase is, so a huge
    // shift is reduced the same way on every path.
    const double turns = static_cast<double>(phaseShift) / (2.0 * M_PI);
    double phase = 2.0 * M_PI * (turns - std::nearbyint(turns));
    if (!std::isfinite(phase))
        phase = 0.0;
    // Amplitudes within a thousandth of the largest float are taken a
    // thousandth smaller: the rotation's rounding (a few parts in a million)
    // must not carry a contribution past the largest float.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max()) * 0.999;
    const double a = std::isfinite(amplitude) ? std::clamp(amplitude, -kLargest, kLargest) : 0.0;
    ampCos = static_cast<float>(a * std::cos(phase));
    ampSin = static_cast<float>(a * std::sin(phase));
}

PackedPoint WaveSources::Pack(ScenePoint reference, const PointSource& src)
{
    PackedPoint p;
    p.refX = reference.x;
    p.refY = reference.y;
    p.phase = WavePhase(src.waveNumber, src.phaseShift, src.amplitude);
    p.wavelength = src.wavelength;
    p.sqrtWavelength = std::sqrt(std::max(src.wavelength, 0.0f));
    return p;
}

PackedLine WaveSources::Pack(ScenePoint reference, const LineSource& src)
{
    PackedLine l;
    l.refX = reference.x;
    l.refY = reference.y;
    l.phase = WavePhase(src.waveNumber, src.phaseShift, src.amplitude);
    l.normalX = src.normalX;
    l.normalY = src.normalY;
    return l;
}

PackedSegment WaveSources::Pack(ScenePoint reference, const SegmentSource& src)
{
    const int m = std::max(src.interpolation, 1);
    PackedSegment s;
    s.refX = reference.x;
    s.refY = reference.y;
    const double weight = m == 1 ? 1.0 : 1.0 / m;
    s.phase = WavePhase(src.waveNumber, src.phaseShift, static_cast<double>(src.amplitude) * weight);
    s.wavelength = src.wavelength;
    s.sqrtWavelength = std::sqrt(std::max(src.wavelength, 0.0f));
    // A longer segment has no meaning on a float scene; the clamp keeps p·D
    // and the squares of the interpolation offsets finite.
    s.dx = std::clamp(src.dx, -kCoordLimit, kCoordLimit);
    s.dy = std::clamp(src.dy, -kCoordLimit, kCoordLimit);
    // A single interpolation point sits at the midpoint; otherwise the points
    // run from P1 to P2, each placed from its index.
    s.firstX = m == 1 ? s.dx * 0.5f : 0.0f;
    s.firstY = m == 1 ? s.dy * 0.5f : 0.0f;
    s.stepX = m == 1 ? 0.0f : s.dx / static_cast<float>(m - 1);
    s.stepY = m == 1 ? 0.0f : s.dy / static_cast<float>(m - 1);
    const float invWavelength = std::isfinite(src.inverseWavelength) ? src.inverseWavelength : 0.0f;
    s.halfUPerLength = 0.5f * invWavelength;
    s.halfUTurnsPerLength = static_cast<float>(0.5 * invWavelength / (2.0 * M_PI));
    s.interpolation = m;
    s.damped = src.damped;
    return s;
}

void WaveSources::AddPoint(ScenePoint reference, const PointSource& src)
{
    (src.damped ? dampedPoints : points).push_back(Pack(reference, src));
}

void WaveSources::AddLine(ScenePoint reference, const LineSource& src) { lines.push_back(Pack(reference, src)); }

void WaveSources::AddSegment(ScenePoint reference, const SegmentSource& src)
{
    if (src.interpolation >= 1)
        segments.push_back(Pack(reference, src));
}

void WaveSources::Clear()
{
    points.clear();
    dampedPoints.clear();
    lines.clear();
    segments.clear();
}

} // namespace ond
