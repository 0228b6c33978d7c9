#include "engine/FieldReadout.h"

#include <cmath>
#include <mutex>

#include "engine/CFieldView2D.h"
#include "model/Konfiguration.h"

namespace ond {

FieldReadout FieldReadout::At(CFieldView2D& view, PixelPoint p)
{
    FieldReadout r;
    const Konfiguration2D mapping = view.MappingConfig();
    r.point = mapping.PixelToScene(p.x, p.y);
    r.pixelsPerUnit = mapping.PixelsPerUnit();
    r.displayMode = view.GetDisplayMode();

    std::unique_lock lock(view.DrawLock(), std::try_to_lock);
    if (!lock.owns_lock())
        return r;
    const auto* computed = dynamic_cast<const Konfiguration2D*>(&view.GetComputedConfig());
    if (computed == nullptr || computed->invalid != 0 || computed->width <= 0 || computed->height <= 0)
        return r;
    const auto field = view.GetTotalField();
    const std::size_t count = static_cast<std::size_t>(computed->width) * static_cast<std::size_t>(computed->height);
    if (field.size() < count)
        return r;
    // The sample of the computed grid nearest the point (after a pan or zoom
    // that is not computed yet, the field shown is still the old grid's).
    // Sample i lies at x1 + (i + 1) · step, the last one on x2; the first
    // pixel row and column, half a sample short of the first, read it.
    const ScenePoint step = computed->GetSampleStep();
    if (step.x == 0.0f || step.y == 0.0f)
        return r;
    auto index = [](double offset, double stride, int count) {
        const double i = std::floor(offset / stride + 0.5) - 1.0;
        return i == -1.0 ? 0.0 : (i >= 0.0 && i < count ? i : -1.0);
    };
    const double col = index(static_cast<double>(r.point.x) - computed->x1, step.x, computed->width);
    const double row = index(static_cast<double>(r.point.y) - computed->y1, step.y, computed->height);
    if (col < 0.0 || row < 0.0)
        return r;
    const Phasor z = field[static_cast<std::size_t>(row) * static_cast<std::size_t>(computed->width) +
                           static_cast<std::size_t>(col)];
    if (!std::isfinite(z.re) || !std::isfinite(z.im))
        return r;
    r.hasField = true;
    r.amplitude = std::hypot(z.re, z.im);
    r.phase = std::atan2(z.im, z.re);
    if (r.phase < 0.0f)
        r.phase += kTwoPi;
    if (r.phase >= kTwoPi)
        r.phase = 0.0f;
    r.intensity = r.amplitude * r.amplitude;
    r.momentary = r.amplitude * std::sin(r.phase - view.GetTargetConfig().time);
    return r;
}

} // namespace ond
