#include "model/FieldKernelsScalar.h"

#include <algorithm>
#include <cmath>

namespace ond {

namespace {

// Same guard as the vector kernels: squares of larger coordinates would overflow.
constexpr float kCoordLimit = 1e18f;

float Clamp(float v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

void Add(Phasor& p, double amplitude, double angle)
{
    p.re += static_cast<float>(amplitude * std::cos(angle));
    p.im += static_cast<float>(amplitude * std::sin(angle));
}

// Damping factor of a source at distance r: full amplitude inside one
// wavelength, 1/sqrt(r) fall-off beyond, continuous at r = wavelength.
double DampingFactor(float r, float wavelength)
{
    return r < wavelength ? 1.0 : std::sqrt(static_cast<double>(wavelength) / r);
}

} // namespace

void FieldKernelsScalar::AddPointWave(Phasor* out, std::size_t n, const SampleStrip& s, const PointSource& src)
{
    for (std::size_t i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float x = Clamp(s.x0 + fi * s.sx);
        const float y = Clamp(s.y0 + fi * s.sy);
        const float r = std::sqrt(x * x + y * y);
        const double amp = src.damped ? src.amplitude * DampingFactor(r, src.wavelength) : src.amplitude;
        Add(out[i], amp, static_cast<double>(r) * src.waveNumber + src.phaseShift);
    }
}

void FieldKernelsScalar::AddLineWave(Phasor* out, std::size_t n, const SampleStrip& s, const LineSource& src)
{
    for (std::size_t i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float x = Clamp(s.x0 + fi * s.sx);
        const float y = Clamp(s.y0 + fi * s.sy);
        const float d = std::fabs(x * src.normalX + y * src.normalY);
        Add(out[i], src.amplitude, static_cast<double>(d) * src.waveNumber + src.phaseShift);
    }
}

void FieldKernelsScalar::AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& s, const SegmentSource& src)
{
    const int m = src.interpolation;
    if (m < 1)
        return;
    const float weight = m == 1 ? 1.0f : 1.0f / static_cast<float>(m);
    const float stepX = m == 1 ? 0.0f : src.dx / static_cast<float>(m - 1);
    const float stepY = m == 1 ? 0.0f : src.dy / static_cast<float>(m - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float x = Clamp(s.x0 + fi * s.sx);
        const float y = Clamp(s.y0 + fi * s.sy);
        const float xm = x - src.dx * 0.5f;
        const float ym = y - src.dy * 0.5f;
        float px = m == 1 ? xm : x;
        float py = m == 1 ? ym : y;
        double directivity = 0.0;
        for (int j = 0; j < m; ++j) {
            const double theta = std::atan2(static_cast<double>(py), static_cast<double>(px)) - src.normalAngle;
            const double u = std::fabs(std::sin(theta) * src.segmentLength) * src.inverseWavelength;
            double term = u == 0.0 ? 1.0 : std::sin(u / 2) / (u / 2);
            if (src.damped)
                term *= DampingFactor(std::sqrt(px * px + py * py), src.wavelength);
            directivity += weight * term;
            px -= stepX;
            py -= stepY;
        }
        const float rm = std::sqrt(xm * xm + ym * ym);
        Add(out[i], src.amplitude * directivity, static_cast<double>(rm) * src.waveNumber + src.phaseShift);
    }
}

} // namespace ond
