#pragma once
// Per-pixel work of the 2D views and the conversion of phasor sums into
// display samples. Each kernel has a vectorised version (dynamic dispatch over
// the CPU's SIMD targets) and a plain scalar reference with the same results,
// used by the tests and as the benchmarks' baseline.
//
// Every float-to-integer conversion is guarded: a non-finite magnitude or
// phasor is shown as 0, values are clamped to their channel before rounding
// and phase indices to 0..1023 before they index the sine table, so no input
// can make a conversion undefined or a pixel spill into the next channel.
// For valid display samples (magnitude within the colour scale) the clamps
// change nothing.

#include <cstddef>
#include <cstdint>

#include "model/Types.h"

namespace ond {

// Colour scales of the two pixel depths.
constexpr float kColourScale32 = 127.0f;
constexpr float kColourScale16 = 15.0f;

// 1024ths of a turn per radian (the float nearest 1024/2π, slightly below it).
constexpr float kPhaseIndexPerRadian = 162.97466f;
// Turns per radian as used for the time offset.
constexpr float kTurnsPerRadian = 0.15915494f;
// Starting scale of the running normalisation (the float nearest 1e20).
constexpr float kInitialPolarScale = 1e20f;

// Sine-table offset of the animation time: (1024 − trunc(1024 · time · 0.15915494))
// mod 1024, always in 0..1023 (non-finite times give 0).
int StateTimeOffset(float time);

// Converts n display samples into ramp pixels of the given display mode
// (0 state, 1 amplitude, 2 intensity, 3 phase; other modes leave `out`
// untouched). `offset` is StateTimeOffset(time); `sine` the 4096-entry table.
// 32-bit pixels are 0x00RRGGBB; `opaque` is added to each (0xFF000000 for
// image formats that want their unused top byte set).
void ConvertSamples32(unsigned mode, const DisplaySample* in, std::uint32_t* out, std::size_t n, int offset,
                      const float* sine, std::uint32_t opaque = 0);
void ConvertSamples16(unsigned mode, const DisplaySample* in, std::uint16_t* out, std::size_t n, int offset,
                      const float* sine);
void ConvertSamples32Scalar(unsigned mode, const DisplaySample* in, std::uint32_t* out, std::size_t n,
                            int offset, const float* sine, std::uint32_t opaque = 0);
void ConvertSamples16Scalar(unsigned mode, const DisplaySample* in, std::uint16_t* out, std::size_t n,
                            int offset, const float* sine);

// The running normalisation over z[0..n): starting from s = 1e20, whenever a
// sample's modulus · colourScale · s exceeds colourScale, s becomes 1/modulus.
// Returns the final s and stores in *last the index of the last change (−1
// when s never changed). Non-finite phasors count as zero.
float FindPolarScale(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last);
float FindPolarScaleScalar(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last);
// The same normalisation continued from the scale s (*last relative to z).
float ContinuePolarScale(const Phasor* z, std::size_t n, float colourScale, float s, std::ptrdiff_t* last);
// The largest re² + im² of z[0..n) in float; infinite when any is NaN. An
// upper bound that tells which parts of a field can change the scale.
float MaxSquaredModulus(const Phasor* z, std::size_t n);

// Converts z[0..n) with the fixed scale s: phase index in 1024ths of a turn,
// magnitude = modulus · colourScale · s. Non-finite phasors give phase index
// 0 and magnitude 0. The scalar form computes in double; the vector form in
// float, within one phase index and a relative 1e-6 of the magnitude.
void ConvertToPolar(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s);
void ConvertToPolarScalar(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s);

// The literal sequential two-pass form (first pass with the running scale,
// second pass over samples 0..last): the reference the split form above must
// reproduce.
void PolarTwoPassReference(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale);

// One sample of the polar conversion, and one step of the running
// normalisation (true when it changed s); shared by all paths.
DisplaySample PolarSample(Phasor z, float colourScale, float s);
bool UpdatePolarScale(Phasor z, float colourScale, float& s);

} // namespace ond
