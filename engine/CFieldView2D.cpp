/*
 * Keeps a rectangle observer's scene corners matched to the window's pixel size and draws the
 * field and its overlay into the view's image. The observer pointer is atomic and is set once,
 * either by AttachObserver (section views) or EnsureOwnObserver (main views), through
 * compare-exchange from null. shownWidth records the client width the rectangle was last fitted
 * to, and OnResize derives the scene units per pixel from it. Every read or write of the
 * rectangle's corners happens under the document's scene lock.
 */
#include "engine/CFieldView2D.h"

#include "engine/DrawContext.h"
#include "engine/FieldRenderer2D.h"
#include "model/Beobachter.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/Konfiguration.h"
#include "model/ObjektRechteck.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace ond {

CFieldView2D::CFieldView2D(COndariumDoc& document, ViewWindow& win, Kind k)
    : CAnimationView(document, win, std::make_unique<Konfiguration2D>(), std::make_unique<Konfiguration2D>()),
      kind(k)
{
    usesPixelBuffer = true;
}

CFieldView2D::~CFieldView2D()
{
    OnDestroy();
    // Only an observer that never reached the document is left here.
    delete observer.exchange(nullptr);
}

const Konfiguration2D& CFieldView2D::GetTarget2D() const
{
    // The cast holds because the constructor passes a Konfiguration2D for both configurations.
    return static_cast<const Konfiguration2D&>(GetTargetConfig());
}

Konfiguration2D CFieldView2D::MappingConfig() const
{
    Konfiguration2D config;
    const ClientRect r = window.GetClientRect();
    config.SetClientSize(r.left, r.top, r.right, r.bottom);
    config.markerRadius = markerRadius.load();
    // With no rectangle observer, the corners keep their Konfiguration2D defaults. The lock keeps
    // the four corners from being read while a resize on another thread rewrites them.
    if (const auto* rect = dynamic_cast<const ObjektRechteck*>(GetObserver())) {
        std::lock_guard lock(doc.SceneLock());
        config.x1 = rect->x1;
        config.y1 = rect->y1;
        config.x2 = rect->x2;
        config.y2 = rect->y2;
    }
    return config;
}

Beobachter* CFieldView2D::AttachObserver(Beobachter* object)
{
    // The main view shows only its private observer.
    if (kind == Kind::Section && GetObserver() == nullptr && object != nullptr &&
        dynamic_cast<const ObjektRechteck*>(object) != nullptr) {
        // Compare-exchange from null means only the first rectangle is taken, even if
        // EnsureOwnObserver or another attach races with this one.
        Beobachter* expected = nullptr;
        observer.compare_exchange_strong(expected, object);
    }
    // The result can differ from object. Recording the width here lets the next OnResize keep this
    // picture's scale.
    if (object != nullptr && object == GetObserver())
        shownWidth = window.GetClientRect().Width();
    return GetObserver();
}

Beobachter* CFieldView2D::EnsureOwnObserver(float x1, float y1, float x2, float y2)
{
    if (Beobachter* existing = GetObserver())
        return existing;
    auto made = std::make_unique<BeobachterRechteck>(ScenePoint{x1, y1}, ScenePoint{x2, y2});
    Beobachter* expected = nullptr;
    // If the exchange fails, `made` is destroyed on return and `expected` holds the observer that
    // won.
    if (observer.compare_exchange_strong(expected, made.get()))
        return made.release();
    return expected; // another thread was first
}

bool CFieldView2D::IsUpToDate()
{
    // The frame draws the markers with the target configuration.
    static_cast<Konfiguration2D&>(*targetConfig).markerRadius = markerRadius.load();
    // A main view gets its observer lazily, at the origin, and the current width fixes the scale
    // that OnResize keeps.
    if (kind == Kind::Main && GetObserver() == nullptr) {
        EnsureOwnObserver(0.0f, 0.0f, 8.0f, 4.0f);
        shownWidth = window.GetClientRect().Width();
    }
    return CAnimationView::IsUpToDate();
}

void CFieldView2D::OnResize(int cx, int cy)
{
    // At 0×0 the rectangle is left as it is, but OnSize still runs.
    if (cx != 0 || cy != 0) {
        Beobachter* obs = GetObserver();
        if (kind == Kind::Main && obs == nullptr) {
            // A degenerate rectangle with width 0 sends OnResize to the 1/kInitialPixelsPerUnit
            // fallback. For example, at 400×300, x2 = x1 + 8 and y2 = y1 + 6.
            obs = EnsureOwnObserver(0.0f, 0.0f, 0.0f, 0.0f);
            shownWidth = 0;
        }
        if (auto* rect = dynamic_cast<ObjektRechteck*>(obs)) {
            std::lock_guard lock(doc.SceneLock());
            const double extent = static_cast<double>(rect->x2) - rect->x1;
            const int width = shownWidth.load();
            // Scene units per pixel of the picture shown so far.
            double unitsPerPixel = 0.0;
            // Example: an extent of 8 over 400 pixels gives 0.02. A resize to 600×300 then sets x2
            // = x1 + 12 and y2 = y1 + 6. A section with no known width gets 0 and keeps its
            // corners.
            if (width > 0 && std::isfinite(extent) && extent != 0.0)
                unitsPerPixel = extent / width;
            else if (kind == Kind::Main)
                unitsPerPixel = 1.0 / kInitialPixelsPerUnit;
            if (unitsPerPixel != 0.0) {
                // One factor on both axes keeps pixels square, and x1, y1 never move.
                rect->x2 = static_cast<float>(rect->x1 + cx * unitsPerPixel);
                rect->y2 = static_cast<float>(rect->y1 + cy * unitsPerPixel);
            }
            // A section first seen at no size is shown whole in the new size,
            // which sets its scale from then on.
            shownWidth = cx;
        }
    }
    OnSize();
}

void CFieldView2D::FitSectionToFirstSize(int cx, int cy)
{
    if (kind != Kind::Section || cx <= 0 || cy <= 0)
        return;
    if (auto* rect = dynamic_cast<ObjektRechteck*>(GetObserver())) {
        std::lock_guard lock(doc.SceneLock());
        const double extentX = static_cast<double>(rect->x2) - rect->x1;
        const double extentY = static_cast<double>(rect->y2) - rect->y1;
        // Scene units per pixel: the larger of the two, so nothing of the
        // placed rectangle is cut off.
        const double unitsPerPixel = std::max(std::abs(extentX) / cx, std::abs(extentY) / cy);
        if (std::isfinite(unitsPerPixel) && unitsPerPixel > 0.0) {
            // copysign keeps the direction of a rectangle whose corners are swapped.
            const double newX2 = rect->x1 + std::copysign(cx * unitsPerPixel, extentX);
            const double newY2 = rect->y1 + std::copysign(cy * unitsPerPixel, extentY);
            // The check is made after narrowing to float, because a finite double can overflow
            // float.
            if (std::isfinite(static_cast<float>(newX2)) && std::isfinite(static_cast<float>(newY2))) {
                rect->x2 = static_cast<float>(newX2);
                rect->y2 = static_cast<float>(newY2);
            }
        }
    }
    // The width is recorded even without a rectangle observer.
    shownWidth = cx;
    OnSize();
}

void CFieldView2D::SetShownRectangle(float x1, float y1, float x2, float y2)
{
    Beobachter* obs = GetObserver();
    if (kind == Kind::Main && obs == nullptr)
        obs = EnsureOwnObserver(x1, y1, x2, y2);
    // Corners are written even when another thread created the observer first.
    if (auto* rect = dynamic_cast<ObjektRechteck*>(obs)) {
        std::lock_guard lock(doc.SceneLock());
        rect->x1 = x1;
        rect->y1 = y1;
        rect->x2 = x2;
        rect->y2 = y2;
    }
    // Later resizes keep the scale of the given rectangle at the current width.
    shownWidth = window.GetClientRect().Width();
    OnSize();
}

void CFieldView2D::Render(DrawContext& context)
{
    const Konfiguration2D& config = GetTarget2D();
    FieldRenderer2D::ConvertField(displaySamples, config, context.Image(), *sineTable);
    // No overlay is drawn without an image.
    if (context.Image().isNull())
        return;
    FieldRenderer2D::DrawOverlay(context.GetCanvas(), config, movingClones, doc, GetObserver());
}

} // namespace ond
