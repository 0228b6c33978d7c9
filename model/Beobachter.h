#pragma once
// Base of the observers: objects that place sample points on their shape and
// add the exciters' waves into a phasor buffer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/FieldKernels.h"
#include "model/Objekt.h"
#include "model/WaveSources.h"

namespace ond {

class AutoResetEvent;
class Erreger;
class Konfiguration;

class Beobachter : public Objekt {
public:
    // Adds the contribution of one exciter to `samples` (GetSampleCount()
    // phasors of `config`, which must be of the class this observer needs).
    // Looks at `interrupt` without consuming it after every strip (a grid
    // row); it stops there when it is set. Observers that sum strips do this
    // through SumFieldStrip.
    virtual void AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                 const AutoResetEvent& interrupt) const;

    // Whether the observer sums all sources of a computation strip by strip
    // (SumFieldStrip); otherwise the caller adds exciter by exciter through
    // AccumulateField.
    virtual bool SumsFieldStrips() const { return false; }
    // The number of independent strips of the samples of `config` (rows of a
    // grid); strips may be summed on different threads at once.
    virtual std::int32_t FieldStrips(const Konfiguration& /*config*/) const { return 0; }
    // out = base + the waves of `sources` at the samples of strip `strip`;
    // both buffers hold all GetSampleCount() samples; base may be null (the
    // waves alone) or equal to out.
    virtual void SumFieldStrip(const WaveSources& /*sources*/, std::int32_t /*strip*/, Phasor* /*out*/,
                               const Phasor* /*base*/, const Konfiguration& /*config*/) const
    {
    }

    // Appends the sources `exciter` radiates as under `config`: one for a
    // point, line or segment exciter, one per member for a group; none for a
    // configuration without a usable wavelength (the field would not be
    // finite), a line without direction or data that is not finite.
    static void CollectSources(Erreger& exciter, const Konfiguration& config, WaveSources& sources);

    // Observers are never stored in the scene file.
    void Serialize(Archive&) override {}

    // Each source's own contribution at the scene point p, appended to `out`
    // in member order (one entry per source, see SourceCount), by the scalar
    // reference kernels: for displays that show every source's share of a
    // sum the observers form with the vector kernels.
    static void AppendReferenceContributions(Erreger& exciter, const Konfiguration& config, ScenePoint p,
                                             std::vector<Phasor>& out);

private:
    // One radiating source as the kernels see it: a point, line or segment
    // exciter, or one member of a group, with its reference point.
    struct Source {
        enum class Kind { None, Point, Line, Segment };
        Kind kind = Kind::None;
        ScenePoint reference;
        PointSource point;
        LineSource line;
        SegmentSource segment;

        // The contribution at the scene point p by the scalar reference kernels.
        void AddAtReference(Phasor& out, ScenePoint p) const;
    };

    // How many sources the exciter radiates as.
    static std::int32_t SourceCount(const Erreger& exciter, const Konfiguration& config);
    // Source i of the exciter, after PrepareWave on the exciter (or on the
    // temporary member point exciter) for the configuration's wavelength.
    // A line without direction gives Kind::None.
    static Source PrepareSource(Erreger& exciter, std::int32_t i, const Konfiguration& config);
    // `s`, or no source when any of its data is not finite.
    static Source Checked(const Source& s);
};

} // namespace ond
