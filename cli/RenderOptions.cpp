#include "cli/RenderOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace ond {

namespace {

bool ParseFloat(const std::string& text, float& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h)
{
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h))
        return false;
    return w >= 1 && h >= 1 && w <= RenderOptions::kMaxSide && h <= RenderOptions::kMaxSide &&
           static_cast<long long>(w) * h <= RenderOptions::kMaxPixels;
}

bool ParseRect(const std::string& text, RenderRect& r)
{
    float v[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',', start);
        const bool lastField = i == 3;
        if (lastField != (comma == std::string::npos))
            return false;
        if (!ParseFloat(text.substr(start, lastField ? std::string::npos : comma - start), v[i]))
            return false;
        start = comma + 1;
    }
    r = {v[0], v[1], v[2], v[3]};
    // The picture needs an extent in both directions.
    return r.x1 != r.x2 && r.y1 != r.y2;
}

bool ParseMode(const std::string& text, unsigned& mode)
{
    static const char* const names[][2] = {
        {"zustand", "0"}, {"amplitude", "1"}, {"intensitaet", "2"}, {"phase", "3"}};
    for (unsigned m = 0; m < 4; ++m)
        if (text == names[m][0] || text == names[m][1]) {
            mode = m;
            return true;
        }
    if (text == "intensität") {
        mode = 2;
        return true;
    }
    return false;
}

} // namespace

const char* RenderOptions::Usage()
{
    return "Aufruf: ondarium-render [SZENE.onx] [-o BILD.png] [--size BxH] [--rect X1,Y1,X2,Y2]\n"
           "                       [--mode zustand|amplitude|intensitaet|phase|0|1|2|3] [--time RAD]\n"
           "                       [--depth 32|16] [--phasors FELD.npy] [--save SZENE.onx]\n"
           "                       [--gif ANIMATION.gif [--frames 8..128]]\n";
}

std::optional<RenderOptions> RenderOptions::Parse(const std::vector<std::string>& args, std::string* problem)
{
    RenderOptions o;
    auto fail = [&](const std::string& what) -> std::optional<RenderOptions> {
        if (problem)
            *problem = what;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "-o" || a == "--size" || a == "--rect" || a == "--mode" || a == "--time" ||
                                a == "--depth" || a == "--phasors" || a == "--save" || a == "--gif" ||
                                a == "--frames";
        if (takesValue) {
            if (i + 1 >= args.size())
                return fail("Wert fehlt für " + a);
            const std::string& v = args[++i];
            bool ok = true;
            if (a == "-o")
                o.png = v;
            else if (a == "--phasors")
                o.phasors = v;
            else if (a == "--save")
                o.save = v;
            else if (a == "--gif")
                o.gif = v;
            else if (a == "--frames")
                ok = ParseInt(v, o.frames) && o.frames >= 8 && o.frames <= 128;
            else if (a == "--size")
                ok = ParseSize(v, o.width, o.height);
            else if (a == "--rect") {
                RenderRect r{};
                ok = ParseRect(v, r);
                o.rect = r;
            } else if (a == "--mode")
                ok = ParseMode(v, o.mode);
            else if (a == "--time") {
                float t = 0.0f;
                ok = ParseFloat(v, t);
                o.time = t;
            } else if (a == "--depth") {
                ok = ParseInt(v, o.depth) && (o.depth == 32 || o.depth == 16);
            }
            if (!ok || v.empty())
                return fail("Ungültiger Wert für " + a + ": " + v);
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("Unbekannte Option: " + a);
        } else if (o.scene.empty() && !a.empty()) {
            o.scene = a;
        } else {
            return fail("Zu viele Argumente: " + a);
        }
    }
    return o;
}

} // namespace ond
