#pragma once
// Sink for the 3D markers of scene objects: material, immediate-mode quads and
// quad strips with normals. The OpenGL implementation lives with the 3D view;
// the recording one lets tests check markers without a GL context.

#include <vector>

namespace ond {

class Gl3D {
public:
    virtual ~Gl3D() = default;
    // Ambient and diffuse material of front and back faces.
    virtual void SetMaterial(float r, float g, float b, float a) = 0;
    virtual void BeginQuadStrip() = 0;
    virtual void BeginQuads() = 0;
    virtual void End() = 0;
    virtual void Normal(float x, float y, float z) = 0;
    virtual void Vertex(float x, float y, float z) = 0;
};

struct Gl3DVertex {
    float x, y, z;    // position
    float nx, ny, nz; // normal in effect
};

struct Gl3DPrimitive {
    enum class Kind { QuadStrip, Quads };
    Kind kind;
    float material[4];
    std::vector<Gl3DVertex> vertices;
};

class RecordingGl3D : public Gl3D {
public:
    void SetMaterial(float r, float g, float b, float a) override
    {
        material_[0] = r;
        material_[1] = g;
        material_[2] = b;
        material_[3] = a;
        ++materialCalls_;
    }
    void BeginQuadStrip() override { Begin(Gl3DPrimitive::Kind::QuadStrip); }
    void BeginQuads() override { Begin(Gl3DPrimitive::Kind::Quads); }
    void End() override { open_ = false; }
    void Normal(float x, float y, float z) override
    {
        normal_[0] = x;
        normal_[1] = y;
        normal_[2] = z;
    }
    void Vertex(float x, float y, float z) override
    {
        if (!open_)
            Begin(Gl3DPrimitive::Kind::Quads);
        prims_.back().vertices.push_back({x, y, z, normal_[0], normal_[1], normal_[2]});
    }

    const std::vector<Gl3DPrimitive>& Primitives() const { return prims_; }
    int MaterialCalls() const { return materialCalls_; }
    const float* Material() const { return material_; }
    void Clear()
    {
        prims_.clear();
        materialCalls_ = 0;
    }

private:
    void Begin(Gl3DPrimitive::Kind kind)
    {
        prims_.push_back({kind, {material_[0], material_[1], material_[2], material_[3]}, {}});
        open_ = true;
    }

    std::vector<Gl3DPrimitive> prims_;
    float material_[4] = {0, 0, 0, 1};
    float normal_[3] = {0, 0, 1};
    bool open_ = false;
    int materialCalls_ = 0;
};

} // namespace ond
