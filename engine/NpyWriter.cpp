#include "engine/NpyWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace ond {

std::vector<std::uint8_t> NpyWriter::Encode(std::span<const Phasor> field, int rows, int columns)
{
    static_assert(std::endian::native == std::endian::little, "the file's float32 are little-endian");
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    const std::size_t available = std::min(field.size(), count);

    std::string header = "{'descr': '<f4', 'fortran_order': False, 'shape': (" + std::to_string(rows) + ", " +
                         std::to_string(columns) + ", 2), }";
    // Magic (6) + version (2) + length (2) + header, padded with spaces to a
    // multiple of 64 and ended by a newline, so the data starts aligned.
    const std::size_t unpadded = 10 + header.size() + 1;
    header.append((64 - unpadded % 64) % 64, ' ');
    header.push_back('\n');

    // Sized once and filled in place; the zero fill covers missing samples.
    std::vector<std::uint8_t> out(10 + header.size() + count * sizeof(Phasor), 0);
    std::uint8_t* p = out.data();
    std::memcpy(p, "\x93NUMPY", 6);
    p[6] = 1; // version 1.0
    p[7] = 0;
    p[8] = static_cast<std::uint8_t>(header.size() & 0xFF);
    p[9] = static_cast<std::uint8_t>(header.size() >> 8);
    std::memcpy(p + 10, header.data(), header.size());
    if (available > 0)
        std::memcpy(p + 10 + header.size(), field.data(), available * sizeof(Phasor));
    return out;
}

} // namespace ond
