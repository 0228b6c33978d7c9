#pragma once
// Sampling configurations: everything a view's field buffers depend on, and
// where the samples lie. One class per kind of view.
//
// Zero-extent rectangles: a scale that would divide by a zero width or height
// uses 1 instead of the zero extent (see SafeExtent), so pixel/scene mappings,
// sample steps and 3D scales stay finite. Quotients are formed in double and
// clamped to the float range, so not even a tiny extent overflows. Pixel
// coordinates are clamped to +-kPixelLimit before the conversion to int, well
// inside the int range, so that the drawings may add marker offsets and form
// differences of two pixels without overflow. No infinity or NaN can reach a
// pixel, a sample position or an integer conversion.
//
// A zero-extent 3D section keeps longerExtent = 1 (the markers' heights divide
// by it), its glScale is then 4.

#include <cstdint>

#include "model/Types.h"

namespace ond {

class Objekt;

// The document values a configuration copies.
struct SceneSettings {
    float wavelength = 1.0f;
    float time = 0.0f;
    std::int32_t damping = 0;
};

struct GridSize {
    std::int32_t columns = 1;
    std::int32_t rows = 1;
};

class Konfiguration {
public:
    virtual ~Konfiguration() = default;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    float wavelength = 0.0f;
    float time = 0.0f;
    std::int32_t invalid = 1;
    std::uint32_t displayMode = 0;
    std::int32_t damping = 0;
    std::int32_t markerRadius = 5;

    virtual std::int32_t GetSampleCount() const = 0;
    // Copies every field; `other` must be of the same class.
    virtual void CopyFrom(const Konfiguration& other) = 0;
    void ReadDocument(const SceneSettings& settings);
    // Reads the geometry of an observer of the class the view shows.
    virtual void ReadObserver(const Objekt& observer) = 0;
    // `other` must be of the same class.
    virtual bool Differs(const Konfiguration& other) const = 0;
    virtual ScenePoint GetSampleStep() const { return {0.0f, 0.0f}; }
    virtual ScenePoint GetLastSamplePosition() const { return {0.0f, 0.0f}; }
    virtual GridSize GetGridSize() const { return {1, 1}; }

    void SetClientSize(int left, int top, int right, int bottom);
    bool DiffersBase(const Konfiguration& other) const;

protected:
    void CopyBase(const Konfiguration& other);
};

// Replacement for a zero extent in divisions: 1 for zero or non-finite
// extents, the extent itself (with its sign) otherwise.
float SafeExtent(float extent);
// num / SafeExtent(den), formed in double and clamped to the finite float
// range; NaN becomes 0.
float SafeQuotient(double num, float den);

// A double brought into the finite float range (clamped; NaN becomes 0), for
// every narrowing of a double result that could lie beyond the float range.
float ClampToFloat(double v);

// Largest pixel coordinate a mapping produces (in either direction).
constexpr int kPixelLimit = 1000000000;
// Truncates toward zero after clamping to +-kPixelLimit; NaN becomes 0.
int ClampPixel(double v);

class Konfiguration0D : public Konfiguration {
public:
    float x = 0.0f;
    float y = 0.0f;

    std::int32_t GetSampleCount() const override { return 1; }
    void CopyFrom(const Konfiguration& other) override;
    void ReadObserver(const Objekt& observer) override;
    bool Differs(const Konfiguration& other) const override;
};

class Konfiguration1D : public Konfiguration {
public:
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;

    std::int32_t GetSampleCount() const override { return width; }
    void CopyFrom(const Konfiguration& other) override;
    void ReadObserver(const Objekt& observer) override;
    bool Differs(const Konfiguration& other) const override;
    ScenePoint GetSampleStep() const override;
};

class Konfiguration2D : public Konfiguration {
public:
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;

    std::int32_t GetSampleCount() const override { return width * height; }
    void CopyFrom(const Konfiguration& other) override;
    void ReadObserver(const Objekt& observer) override;
    bool Differs(const Konfiguration& other) const override;
    ScenePoint GetSampleStep() const override;
    ScenePoint GetLastSamplePosition() const override { return {x2, y2}; }
    GridSize GetGridSize() const override { return {width, height}; }

    // Pixels per scene unit (the x scale serves both axes).
    float PixelsPerUnit() const;
    ScenePoint PixelToScene(int px, int py) const;
    PixelPoint SceneToPixel(float x, float y) const;
};

class Konfiguration3D : public Konfiguration {
public:
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::int32_t gridCells = 200;
    float cellStepX = 0.0f, cellStepY = 0.0f;
    float longerExtent = 0.0f;
    float glScale = 0.0f;
    float extentX = 0.0f, extentY = 0.0f;

    std::int32_t GetSampleCount() const override { return (gridCells + 3) * (gridCells + 3); }
    void CopyFrom(const Konfiguration& other) override;
    void ReadObserver(const Objekt& observer) override;
    bool Differs(const Konfiguration& other) const override;
    ScenePoint GetSampleStep() const override;
    ScenePoint GetLastSamplePosition() const override;
    GridSize GetGridSize() const override { return {gridCells + 3, gridCells + 3}; }

    // Sets the corners and derives the 3D values (as ReadObserver does).
    void SetRectangle(float ax1, float ay1, float ax2, float ay2);
    ScenePoint SceneToGL(float x, float y) const;
};

} // namespace ond
