#pragma once
// The polar form of a whole field for display: the running normalisation
// (FindPolarScale) and the conversion with its final scale (ConvertToPolar),
// in bands over the worker pool. The bands' largest moduli are found in
// parallel first; the sequential normalisation then looks only at the bands
// that can change the scale, so the result is that of the sequential form.

#include <cstddef>

#include "model/Types.h"

namespace ond {

class PolarConversion {
public:
    // Converts z[0..n) into out[0..n) for the colour scale; `threads` limits
    // the threads (0: all cores). Returns the scale used.
    static float Run(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, int threads = 0);
};

} // namespace ond
