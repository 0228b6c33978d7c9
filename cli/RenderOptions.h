#pragma once
// The renderer's command line:
//   ondarium-render [SCENE.onx] [-o OUT.png] [--size WxH] [--rect X1,Y1,X2,Y2]
//                   [--mode zustand|amplitude|intensitaet|phase|0|1|2|3]
//                   [--time RAD] [--depth 32|16] [--phasors OUT.npy] [--save OUT.onx]
//                   [--gif OUT.gif [--frames N]]

#include <optional>
#include <string>
#include <vector>

namespace ond {

struct RenderRect {
    float x1, y1, x2, y2;
};

struct RenderOptions {
    std::string scene; // empty: a new scene
    std::string png;
    std::string phasors;
    std::string save;
    int width = 800;
    int height = 400;
    std::optional<RenderRect> rect;
    unsigned mode = 0;
    std::optional<float> time;
    int depth = 32;
    // One period of the state as an animated GIF of `frames` pictures.
    std::string gif;
    int frames = 32;

    bool WantsPicture() const { return !png.empty() || !phasors.empty(); }

    // Nothing on success; otherwise what was wrong, for the usage message.
    static std::optional<RenderOptions> Parse(const std::vector<std::string>& args, std::string* problem);
    static const char* Usage();

    // Largest window side and area the renderer accepts (the buffers need 28
    // bytes per pixel).
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 8192ll * 8192ll;
};

} // namespace ond
