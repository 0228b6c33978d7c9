#pragma once
// Base of the observers: objects that place sample points on their shape and
// add the exciters' waves into a phasor buffer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/FieldKernels.h"
#include "model/Objekt.h"

namespace ond {

class AutoResetEvent;
class Erreger;
class Konfiguration;

class Beobachter : public Objekt {
public:
    // Adds the contribution of one exciter to `samples` (GetSampleCount()
    // phasors of `config`, which must be of the class this observer needs).
    // Looks at `interrupt` without consuming it; the rectangle observer stops
    // after the current row when it is set.
    virtual void AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                 const AutoResetEvent& interrupt) const = 0;

    // Observers are never stored in the scene file.
    void Serialize(Archive&) override {}

    // Each source's own contribution at the scene point p, appended to `out`
    // in member order (one entry per source, see SourceCount), by the scalar
    // reference kernels: for displays that show every source's share of a
    // sum the observers form with the vector kernels.
    static void AppendReferenceContributions(Erreger& exciter, const Konfiguration& config, ScenePoint p,
                                             std::vector<Phasor>& out);

protected:
    // One radiating source as the kernels see it: a point, line or segment
    // exciter, or one member of a group, with its reference point.
    struct Source {
        enum class Kind { None, Point, Line, Segment };
        Kind kind = Kind::None;
        ScenePoint reference;
        PointSource point;
        LineSource line;
        SegmentSource segment;

        // Adds the contribution to n samples of a strip whose positions are
        // relative to `reference`.
        void Add(Phasor* out, std::size_t n, const SampleStrip& strip) const;
        // Adds the contribution at the scene point p.
        void AddAt(Phasor& out, ScenePoint p) const;
        // The same by the scalar reference kernels.
        void AddAtReference(Phasor& out, ScenePoint p) const;
    };

    // How many sources the exciter radiates as: 1 for a point, line or
    // segment exciter, the member count for a group; 0 for a configuration
    // without a usable wavelength (the field would not be finite).
    static std::int32_t SourceCount(const Erreger& exciter, const Konfiguration& config);
    // Source i of the exciter, after PrepareWave on the exciter (or on the
    // temporary member point exciter) for the configuration's wavelength.
    // A line without direction gives Kind::None.
    static Source PrepareSource(Erreger& exciter, std::int32_t i, const Konfiguration& config);

private:
    // `s`, or no source when any of its data is not finite.
    static Source Checked(const Source& s);
};

} // namespace ond
