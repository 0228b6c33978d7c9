#pragma once
// Base of every scene object (exciters and observers).

#include <cstdint>

#include "model/Types.h"

namespace ond {

class Archive;
class Canvas;
class Gl3D;
class Konfiguration2D;
class Konfiguration3D;

class Objekt {
public:
    Objekt() = default;
    explicit Objekt(std::int32_t sel) : selected(sel) {}
    virtual ~Objekt() = default;

    // Writes the object's complete record when the archive is storing; does
    // nothing when it is loading (loading goes through archive constructors).
    virtual void Serialize(Archive&) {}
    virtual void Draw(Canvas& canvas, const Konfiguration2D& config) const = 0;
    virtual void Draw3D(Gl3D& gl, const Konfiguration3D& config) const = 0;
    virtual float Distance(ScenePoint p) const = 0;
    // True when p lies within markerRadius pixels of one of the object's handles.
    virtual bool HitHandle(ScenePoint, const Konfiguration2D&) const { return false; }

    std::int32_t selected = 0;

protected:
    Objekt(const Objekt&) = default;
    Objekt& operator=(const Objekt&) = default;
};

} // namespace ond
