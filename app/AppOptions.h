#pragma once
// The program-wide options; COptionsStore keeps them across sessions.

#include <cstdint>

namespace ond {

struct AppOptions {
    std::int32_t excitersPerLine = 10; // points of a new row of exciters (2..100)
    std::int32_t nGonCorners = 3;      // corners of a new n-gon ring (3..50)
    std::int32_t snapToGrid = 1;       // round placed points to the grid
    float maxFrameRate = 50.0f;        // frames per second (1..200)
    float gridSpacing = 0.1f;          // scene units (0.001..1000)
    friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

} // namespace ond
