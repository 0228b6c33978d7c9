#include "engine/PolarConversion.h"

#include <algorithm>
#include <vector>

#include "engine/DisplayKernels.h"
#include "platform/ParallelRows.h"

namespace ond {

namespace {

// Samples per band: a few hundred kilobytes, so bands balance over threads
// and the sequential look at a band stays short.
constexpr std::size_t kBand = 16384;

template <class Fn>
class BandJob : public RowJob {
public:
    explicit BandJob(const Fn& fn) : fn_(fn) {}
    void Row(std::int32_t band) override { fn_(static_cast<std::size_t>(band)); }

private:
    const Fn& fn_;
};

template <class Fn>
void ForEachBand(std::size_t bands, int threads, const Fn& fn)
{
    BandJob<Fn> job(fn);
    ParallelRows::Run(static_cast<std::int32_t>(bands), job, threads);
}

} // namespace

float PolarConversion::Run(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, int threads)
{
    const std::size_t bands = (n + kBand - 1) / kBand;
    auto length = [&](std::size_t b) { return std::min(kBand, n - b * kBand); };

    std::vector<float> largest(bands);
    ForEachBand(bands, threads, [&](std::size_t b) { largest[b] = MaxSquaredModulus(z + b * kBand, length(b)); });

    // In order, as the sequential form: a band whose largest modulus stays
    // clearly below 1/s cannot change s and is skipped.
    float s = kInitialPolarScale;
    for (std::size_t b = 0; b < bands; ++b) {
        const double ms = static_cast<double>(largest[b]) * static_cast<double>(s) * static_cast<double>(s);
        if (!(ms < 1.0 - 1e-5))
            s = ContinuePolarScale(z + b * kBand, length(b), colourScale, s, nullptr);
    }

    ForEachBand(bands, threads,
                [&](std::size_t b) { ConvertToPolar(z + b * kBand, out + b * kBand, length(b), colourScale, s); });
    return s;
}

} // namespace ond
