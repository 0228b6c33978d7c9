/*
 * Holds the finite-arithmetic helpers every mapping goes through, and one configuration class per
 * view kind. ReadObserver fills a configuration from an observer of its own shape, ReadDocument
 * supplies wavelength, time and damping, and SetClientSize supplies the size. Differs compares two
 * configurations of one class, and an invalid flag on either side always makes them differ.
 * CopyFrom takes over every field from the same class; a source of another class copies nothing
 * and sets invalid.
 */
#include "model/Konfiguration.h"

#include <cmath>
#include <limits>

#include "model/Objekt.h"
#include "model/ObjektLinie.h"
#include "model/ObjektPunkt.h"
#include "model/ObjektRechteck.h"

namespace ond {

float SafeExtent(float extent)
{
    return (extent == 0.0f || !std::isfinite(extent)) ? 1.0f : extent;
}

float SafeQuotient(double num, float den)
{
    // den is replaced first, so it is never zero or infinite. q is then NaN only for a NaN num,
    // and an infinite num lands on the float limits below.
    const double q = num / static_cast<double>(SafeExtent(den));
    if (std::isnan(q))
        return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    // For example, 1e30 / 1e-10 gives 1e40, which is beyond the float range, so the largest float
    // is returned.
    if (q > kMax)
        return std::numeric_limits<float>::max();
    if (q < -kMax)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(q);
}

float ClampToFloat(double v) { return SafeQuotient(v, 1.0f); }

namespace {

float Finite(double v) { return ClampToFloat(v); }

} // namespace

int ClampPixel(double v)
{
    if (std::isnan(v))
        return 0;
    // 2.5e9 becomes 1000000000, and -3.7 becomes -3.
    if (v > kPixelLimit)
        return kPixelLimit;
    if (v < -kPixelLimit)
        return -kPixelLimit;
    return static_cast<int>(v); // truncates toward zero
}

// --- Konfiguration ----------------------------------------------------------

void Konfiguration::ReadDocument(const SceneSettings& settings)
{
    wavelength = settings.wavelength;
    time = settings.time;
    damping = settings.damping;
}

void Konfiguration::SetClientSize(int left, int top, int right, int bottom)
{
    // Edges are not reordered, so swapped edges give a negative width; (0, 0, 640, 480) gives 640
    // by 480.
    width = right - left;
    height = bottom - top;
}

bool Konfiguration::DiffersBase(const Konfiguration& other) const
{
    if (invalid || other.invalid)
        return true;
    // Written as a negated equality so that an unordered pair (NaN) differs.
    if (!(wavelength == other.wavelength))
        return true;
    // time, displayMode and markerRadius are not compared here, so a difference only in these
    // counts as equal unless a subclass compares them.
    return damping != other.damping || width != other.width || height != other.height ||
           bitsPerPixel != other.bitsPerPixel;
}

void Konfiguration::CopyBase(const Konfiguration& other)
{
    width = other.width;
    height = other.height;
    bitsPerPixel = other.bitsPerPixel;
    wavelength = other.wavelength;
    time = other.time;
    // invalid is copied too, so a valid source makes this configuration valid.
    invalid = other.invalid;
    displayMode = other.displayMode;
    damping = other.damping;
    markerRadius = other.markerRadius;
}

namespace {

// A configuration of another class cannot be copied; what was copied must not
// pass for a completed computation, so it is marked invalid.
template <class K>
const K* SameClass(Konfiguration& self, const Konfiguration& other)
{
    const K* o = dynamic_cast<const K*>(&other);
    if (o == nullptr) {
        // The fields keep their old values, and invalid makes the next DiffersBase report a
        // difference.
        self.invalid = 1;
    }
    return o;
}

} // namespace

// --- Konfiguration0D --------------------------------------------------------

void Konfiguration0D::CopyFrom(const Konfiguration& other)
{
    if (const auto* o = SameClass<Konfiguration0D>(*this, other)) {
        CopyBase(*o);
        x = o->x;
        y = o->y;
    }
}

void Konfiguration0D::ReadObserver(const Objekt& observer)
{
    // Any other object leaves x and y unchanged.
    if (const auto* p = dynamic_cast<const ObjektPunkt*>(&observer)) {
        x = p->x;
        y = p->y;
    }
}

bool Konfiguration0D::Differs(const Konfiguration& other) const
{
    const auto* o = dynamic_cast<const Konfiguration0D*>(&other);
    if (o == nullptr || DiffersBase(*o))
        return true;
    // Besides the base fields, the point view also compares displayMode.
    return x != o->x || y != o->y || damping != o->damping || displayMode != o->displayMode;
}

// --- Konfiguration1D --------------------------------------------------------

void Konfiguration1D::CopyFrom(const Konfiguration& other)
{
    if (const auto* o = SameClass<Konfiguration1D>(*this, other)) {
        CopyBase(*o);
        x1 = o->x1;
        y1 = o->y1;
        x2 = o->x2;
        y2 = o->y2;
    }
}

void Konfiguration1D::ReadObserver(const Objekt& observer)
{
    // Both the segment observer's line and the half circle are two-point shapes.
    if (const auto* l = dynamic_cast<const ObjektLinie*>(&observer)) {
        x1 = l->x1;
        y1 = l->y1;
        x2 = l->x2;
        y2 = l->y2;
    }
}

bool Konfiguration1D::Differs(const Konfiguration& other) const
{
    const auto* o = dynamic_cast<const Konfiguration1D*>(&other);
    if (o == nullptr || DiffersBase(*o))
        return true;
    return x1 != o->x1 || y1 != o->y1 || x2 != o->x2 || y2 != o->y2;
}

ScenePoint Konfiguration1D::GetSampleStep() const
{
    // A width of 0 divides by 1, so one step then covers the whole segment. (0, 0)-(10, 0) at
    // width 100 gives a step of (0.1, 0).
    const float inv = SafeQuotient(1.0, static_cast<float>(width));
    return {Finite((static_cast<double>(x2) - x1) * inv), Finite((static_cast<double>(y2) - y1) * inv)};
}

// --- Konfiguration2D --------------------------------------------------------

void Konfiguration2D::CopyFrom(const Konfiguration& other)
{
    if (const auto* o = SameClass<Konfiguration2D>(*this, other)) {
        CopyBase(*o);
        x1 = o->x1;
        y1 = o->y1;
        x2 = o->x2;
        y2 = o->y2;
    }
}

void Konfiguration2D::ReadObserver(const Objekt& observer)
{
    if (const auto* r = dynamic_cast<const ObjektRechteck*>(&observer)) {
        x1 = r->x1;
        y1 = r->y1;
        x2 = r->x2;
        y2 = r->y2;
    }
}

bool Konfiguration2D::Differs(const Konfiguration& other) const
{
    const auto* o = dynamic_cast<const Konfiguration2D*>(&other);
    if (o == nullptr || DiffersBase(*o))
        return true;
    return x1 != o->x1 || y1 != o->y1 || x2 != o->x2 || y2 != o->y2;
}

ScenePoint Konfiguration2D::GetSampleStep() const
{
    // Each axis is divided on its own: x over 0..10 at width 200 steps 0.05.
    return {SafeQuotient(static_cast<double>(x2) - x1, static_cast<float>(width)),
            SafeQuotient(static_cast<double>(y2) - y1, static_cast<float>(height))};
}

float Konfiguration2D::PixelsPerUnit() const
{
    // Only the x extent sets the scale, so height plays no part in it. Width 200 over x 0..10
    // gives 20, and a zero extent gives the width itself.
    return SafeQuotient(static_cast<double>(width), Finite(static_cast<double>(x2) - x1));
}

ScenePoint Konfiguration2D::PixelToScene(int px, int py) const
{
    const float s = PixelsPerUnit();
    // At scale 20, pixel 40 lies 2 units past x1. A scale of 0 divides by 1, so px is then taken
    // as units.
    return {Finite(static_cast<double>(x1) + static_cast<double>(SafeQuotient(px, s))),
            Finite(static_cast<double>(y1) + static_cast<double>(SafeQuotient(py, s)))};
}

PixelPoint Konfiguration2D::SceneToPixel(float x, float y) const
{
    const double s = PixelsPerUnit();
    // x = 2.5 with x1 = 0 at scale 20 gives pixel 50.
    return {ClampPixel((static_cast<double>(x) - x1) * s), ClampPixel((static_cast<double>(y) - y1) * s)};
}

// --- Konfiguration3D --------------------------------------------------------

void Konfiguration3D::CopyFrom(const Konfiguration& other)
{
    if (const auto* o = SameClass<Konfiguration3D>(*this, other)) {
        CopyBase(*o);
        x1 = o->x1;
        y1 = o->y1;
        x2 = o->x2;
        y2 = o->y2;
        gridCells = o->gridCells;
        cellStepX = o->cellStepX;
        cellStepY = o->cellStepY;
        longerExtent = o->longerExtent;
        // The derived values are copied too, so the copy needs no SetRectangle.
        glScale = o->glScale;
        extentX = o->extentX;
        extentY = o->extentY;
    }
}

void Konfiguration3D::ReadObserver(const Objekt& observer)
{
    if (const auto* r = dynamic_cast<const ObjektRechteck*>(&observer))
        SetRectangle(r->x1, r->y1, r->x2, r->y2);
}

void Konfiguration3D::SetRectangle(float ax1, float ay1, float ax2, float ay2)
{
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
    extentX = Finite(static_cast<double>(x2) - x1);
    extentY = Finite(static_cast<double>(y2) - y1);
    // gridCells 0 gives a cell of 4.
    const float cell = SafeQuotient(4.0, static_cast<float>(gridCells));
    // Equal extents take the else branch, where both steps equal cell. For 10 by 5 with gridCells
    // 200: cell 0.02, cellStepX 0.02, cellStepY 0.01, longerExtent 10.
    if (extentX > extentY) {
        longerExtent = extentX;
        cellStepX = cell;
        cellStepY = SafeQuotient(static_cast<double>(extentY) * cell, extentX);
    } else {
        longerExtent = extentY;
        cellStepY = cell;
        cellStepX = SafeQuotient(static_cast<double>(extentX) * cell, extentY);
    }
    // The markers divide their heights by longerExtent: keep it usable.
    longerExtent = SafeExtent(longerExtent);
    // For 10 by 5, glScale is 0.4, so the longer axis spans 4 GL units.
    glScale = SafeQuotient(4.0, longerExtent);
}

bool Konfiguration3D::Differs(const Konfiguration& other) const
{
    const auto* o = dynamic_cast<const Konfiguration3D*>(&other);
    if (o == nullptr || DiffersBase(*o))
        return true;
    // gridCells and the derived fields are not compared.
    return x1 != o->x1 || y1 != o->y1 || x2 != o->x2 || y2 != o->y2;
}

ScenePoint Konfiguration3D::GetSampleStep() const
{
    // This step is in scene units, unlike cellStep: 10 units over 200 cells step 0.05.
    return {SafeQuotient(static_cast<double>(x2) - x1, static_cast<float>(gridCells)),
            SafeQuotient(static_cast<double>(y2) - y1, static_cast<float>(gridCells))};
}

ScenePoint Konfiguration3D::GetLastSamplePosition() const
{
    const ScenePoint d = GetSampleStep();
    // One step past the far corner.
    return {Finite(static_cast<double>(x2) + d.x), Finite(static_cast<double>(y2) + d.y)};
}

ScenePoint Konfiguration3D::SceneToGL(float x, float y) const
{
    const double s = glScale;
    // Centres the rectangle on the GL origin: with glScale 0.4, a 10 by 5 rectangle maps to x in
    // -2..2 and y in -1..1.
    return {Finite(s * (static_cast<double>(x) - x1) - s * extentX * 0.5),
            Finite(s * (static_cast<double>(y) - y1) - s * extentY * 0.5)};
}

} // namespace ond
