#pragma once
// Plain scalar reference of the field kernels: the contribution formulas
// written out literally, one sample at a time. The inputs are the stored
// single-precision values; positions, distances, angles and their sines and
// cosines are evaluated in double, so the reference is exact enough to judge
// the vector kernels far from the source. It is the yardstick of the tests
// and the baseline of the benchmarks; the observers' sums never use it, only
// the displays that show each source's own contribution.

#include <cstddef>

#include "model/FieldKernels.h"

namespace ond {

class FieldKernelsScalar {
public:
    static void AddPointWave(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src);
    static void AddLineWave(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src);
    static void AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src);
};

} // namespace ond
