#pragma once
// The renderer's command line: options from a table (RenderOptions.cpp), each
// with its value, its line in the usage and how it applies; at most one
// scene file; `--` ends the options.

#include <optional>
#include <string>
#include <vector>

namespace ond {

struct RenderRect {
    float x1, y1, x2, y2;
};

struct RenderOptions {
    std::string scene; // empty: a new scene
    std::string png;   // "-": standard output
    std::string phasors;
    std::string save;
    int width = 800;
    int height = 400;
    std::optional<RenderRect> rect;
    unsigned mode = 0;
    std::optional<float> time;
    int depth = 32;
    bool help = false;
    std::string language; // de|en for this run; empty: the stored choice
    bool version = false; // print the version, nothing else
    // One period of the state as an animated GIF of `frames` pictures.
    std::string gif;
    int frames = 32;

    bool WantsPicture() const { return !png.empty() || !phasors.empty(); }
    // Without anything to write the renderer only shows its usage.
    bool HasOutput() const { return WantsPicture() || !save.empty() || !gif.empty(); }

    // Nothing on failure, with what was wrong in *problem. Checks the
    // options among themselves; checks that need the file system (an output
    // that is the scene file) are the caller's.
    static std::optional<RenderOptions> Parse(const std::vector<std::string>& args, std::string* problem);
    static std::string Usage();

    // The name of an output that goes to standard output.
    static constexpr const char* kStandardOutput = "-";

    // Largest window side and area the renderer accepts (the buffers need 28
    // bytes per pixel).
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 8192ll * 8192ll;
};

} // namespace ond
