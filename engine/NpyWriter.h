#pragma once
// A field as a NumPy .npy file (format version 1.0): little-endian float32 of
// shape (rows, columns, 2) holding (re, im), row 0 first. Lets the physics be
// checked with ordinary numerical tools.

#include <cstdint>
#include <span>
#include <vector>

#include "model/Types.h"

namespace ond {

class NpyWriter {
public:
    // The whole file for the first rows · columns phasors of `field` (row by
    // row); extra ones are left out, missing ones written as zero.
    static std::vector<std::uint8_t> Encode(std::span<const Phasor> field, int rows, int columns);
};

} // namespace ond
