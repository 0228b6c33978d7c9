/*
 * Adds one source's wave to a strip of samples, one sample at a time. Each sample's position is
 * rebuilt from its index and clamped. Its distance or angle to the source gives an amplitude and a
 * phase, and Add accumulates amplitude·(cos, sin) of that phase into the float phasor. Positions
 * are relative to the source's reference point, so the point and segment kernels measure from the
 * origin, and every kernel adds to out without clearing it.
 */
#include "model/FieldKernelsScalar.h"

#include <algorithm>
#include <cmath>

namespace ond {

namespace {

// Same guard as the vector kernels: squares of larger coordinates would overflow.
constexpr double kCoordLimit = 1e18;

// Sample i of the strip, from its index.
double Coord(float start, float step, std::size_t i)
{
    // The clamp to ±1e18 keeps x·x + y·y at most 2e36, far inside the double range.
    return std::clamp(static_cast<double>(start) + static_cast<double>(i) * step, -kCoordLimit, kCoordLimit);
}

void Add(Phasor& p, double amplitude, double angle)
{
    p.re += static_cast<float>(amplitude * std::cos(angle));
    p.im += static_cast<float>(amplitude * std::sin(angle));
}

// Damping factor of a source at distance r: full amplitude inside one
// wavelength, 1/sqrt(r) fall-off beyond, continuous at r = wavelength.
double DampingFactor(double r, float wavelength) { return r < wavelength ? 1.0 : std::sqrt(wavelength / r); }

} // namespace

void FieldKernelsScalar::AddPointWave(Phasor* out, std::size_t n, const SampleStrip& s, const PointSource& src)
{
    for (std::size_t i = 0; i < n; ++i) {
        const double x = Coord(s.x0, s.sx, i);
        const double y = Coord(s.y0, s.sy, i);
        const double r = std::sqrt(x * x + y * y);
        // Damping, when on, scales the amplitude by the sample's own distance r, while the phase
        // is always r·waveNumber + phaseShift.
        const double amp = src.damped ? src.amplitude * DampingFactor(r, src.wavelength) : src.amplitude;
        Add(out[i], amp, r * src.waveNumber + src.phaseShift);
    }
}

void FieldKernelsScalar::AddLineWave(Phasor* out, std::size_t n, const SampleStrip& s, const LineSource& src)
{
    for (std::size_t i = 0; i < n; ++i) {
        const double x = Coord(s.x0, s.sx, i);
        const double y = Coord(s.y0, s.sy, i);
        const double d = std::fabs(x * src.normalX + y * src.normalY);
        Add(out[i], src.amplitude, d * src.waveNumber + src.phaseShift);
    }
}

void FieldKernelsScalar::AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& s, const SegmentSource& src)
{
    // Fewer than one point adds nothing. With m == 1 a single point at the segment's midpoint has
    // full weight. Otherwise m points run from P1 to P1 + (dx, dy), each weighted 1/m: m = 3, dx =
    // 2 gives stepX = 1 and points at offsets 0, 1 and 2.
    const int m = src.interpolation;
    if (m < 1)
        return;
    const double weight = m == 1 ? 1.0 : 1.0 / m;
    const double stepX = m == 1 ? 0.0 : static_cast<double>(src.dx) / (m - 1);
    const double stepY = m == 1 ? 0.0 : static_cast<double>(src.dy) / (m - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = Coord(s.x0, s.sx, i);
        const double y = Coord(s.y0, s.sy, i);
        const double xm = x - src.dx * 0.5;
        const double ym = y - src.dy * 0.5;
        double px = m == 1 ? xm : x;
        double py = m == 1 ? ym : y;
        double directivity = 0.0;
        for (int j = 0; j < m; ++j) {
            // Each point's term is sin(u/2)/(u/2) of u = |sin θ · segmentLength| / wavelength, θ
            // being the direction from the point to the sample measured from the normal; u = 0
            // takes the limit 1. Damping is applied per point, from that point's own distance.
            const double theta = std::atan2(py, px) - src.normalAngle;
            const double u = std::fabs(std::sin(theta) * src.segmentLength) * src.inverseWavelength;
            double term = u == 0.0 ? 1.0 : std::sin(u / 2) / (u / 2);
            if (src.damped)
                term *= DampingFactor(std::sqrt(px * px + py * py), src.wavelength);
            directivity += weight * term;
            px -= stepX;
            py -= stepY;
        }
        // The phase comes from the midpoint distance alone; the interpolation points only shape
        // the amplitude.
        const double rm = std::sqrt(xm * xm + ym * ym);
        Add(out[i], src.amplitude * directivity, rm * src.waveNumber + src.phaseShift);
    }
}

} // namespace ond
