/*
 * Turns exciters into the sources the field kernels take. SourceCount says how many sources an
 * exciter radiates as. PrepareSource builds source i after PrepareWave, and Checked drops any
 * source with non-finite data. CollectSources gathers them into WaveSources for strip summing, and
 * AccumulateField then sums strip by strip. AppendReferenceContributions evaluates each source
 * alone with the scalar kernels. A group is expanded into temporary point members, one per index.
 */
#include "model/Beobachter.h"

#include <cmath>
#include <initializer_list>

#include "model/ErregerGruppe.h"
#include "model/ErregerLinie.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/FieldKernelsScalar.h"
#include "model/Konfiguration.h"
#include "platform/AutoResetEvent.h"

namespace ond {

namespace {

bool UsableWavelength(const Konfiguration& config)
{
    // A NaN wavelength fails the comparison and an infinite one fails isfinite, so only a finite
    // positive wavelength counts as usable.
    return config.wavelength > 0.0f && std::isfinite(config.wavelength);
}

bool AllFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

void Beobachter::AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                 const AutoResetEvent& interrupt) const
{
    WaveSources sources;
    CollectSources(exciter, config, sources);
    // No usable wavelength, or only dropped sources, leaves the samples untouched.
    if (sources.Empty())
        return;
    // From the last strip to the first; the event is only looked at: the
    // caller, which decides whether to abandon the whole computation, still
    // finds it set. A group stops as a whole.
    for (std::int32_t strip = FieldStrips(config) - 1; strip >= 0; --strip) {
        // Passing samples as both base and out adds this exciter's waves in place onto what
        // earlier exciters left.
        SumFieldStrip(sources, strip, samples, samples, config);
        if (interrupt.IsSet())
            return;
    }
}

void Beobachter::CollectSources(Erreger& exciter, const Konfiguration& config, WaveSources& sources)
{
    const std::int32_t count = SourceCount(exciter, config);
    for (std::int32_t i = 0; i < count; ++i) {
        // A source of Kind::None, such as a directionless line or one dropped by Checked, is
        // skipped here but still counted by SourceCount.
        const Source s = PrepareSource(exciter, i, config);
        switch (s.kind) {
        case Source::Kind::Point: sources.AddPoint(s.reference, s.point); break;
        case Source::Kind::Line: sources.AddLine(s.reference, s.line); break;
        case Source::Kind::Segment: sources.AddSegment(s.reference, s.segment); break;
        case Source::Kind::None: break;
        }
    }
}

void Beobachter::Source::AddAtReference(Phasor& out, ScenePoint p) const
{
    // The offset from the reference point is taken in double before narrowing to float. This keeps
    // precision when both coordinates are large but close together.
    const SampleStrip strip{static_cast<float>(static_cast<double>(p.x) - reference.x),
                            static_cast<float>(static_cast<double>(p.y) - reference.y), 0.0f, 0.0f};
    switch (kind) {
    case Kind::Point: FieldKernelsScalar::AddPointWave(&out, 1, strip, point); break;
    case Kind::Line: FieldKernelsScalar::AddLineWave(&out, 1, strip, line); break;
    case Kind::Segment: FieldKernelsScalar::AddSegmentWave(&out, 1, strip, segment); break;
    case Kind::None: break;
    }
}

void Beobachter::AppendReferenceContributions(Erreger& exciter, const Konfiguration& config, ScenePoint p,
                                              std::vector<Phasor>& out)
{
    const std::int32_t count = SourceCount(exciter, config);
    for (std::int32_t i = 0; i < count; ++i) {
        // Each source is evaluated on its own, so out gets exactly SourceCount entries, including
        // entries for sources that radiate nothing.
        Phasor a;
        PrepareSource(exciter, i, config).AddAtReference(a, p);
        out.push_back(a);
    }
}

// A source whose data is not finite (only a damaged file can give one) would
// turn the whole field into NaN; it radiates nothing instead.
Beobachter::Source Beobachter::Checked(const Source& s)
{
    using Kind = Source::Kind;
    bool ok = AllFinite({s.reference.x, s.reference.y});
    switch (s.kind) {
    case Kind::Point: ok = ok && AllFinite({s.point.amplitude, s.point.phaseShift, s.point.waveNumber}); break;
    case Kind::Line:
        ok = ok && AllFinite({s.line.amplitude, s.line.phaseShift, s.line.waveNumber, s.line.normalX, s.line.normalY});
        break;
    case Kind::Segment:
        ok = ok && AllFinite({s.segment.amplitude, s.segment.phaseShift, s.segment.waveNumber, s.segment.dx,
                              s.segment.dy, s.segment.inverseWavelength});
        break;
    case Kind::None: break;
    }
    // A default Source has Kind::None, which every switch over the kind treats as adding nothing.
    return ok ? s : Source{};
}

std::int32_t Beobachter::SourceCount(const Erreger& exciter, const Konfiguration& config)
{
    if (!UsableWavelength(config))
        return 0;
    // For any exciter other than a group, the count is 1 and PrepareSource ignores the index.
    if (const auto* group = dynamic_cast<const ErregerGruppe*>(&exciter))
        return group->GetMemberCount();
    return 1;
}

Beobachter::Source Beobachter::PrepareSource(Erreger& exciter, std::int32_t i, const Konfiguration& config)
{
    Source s;
    // Any nonzero damping switches damping on for point and segment sources; line sources carry no
    // such flag.
    const bool damped = config.damping != 0;
    if (auto* p = dynamic_cast<ErregerPunkt*>(&exciter)) {
        p->PrepareWave(config);
        s.kind = Source::Kind::Point;
        s.reference = p->GetReferencePoint();
        s.point = {p->amplitude, p->phaseShift, p->waveNumber, config.wavelength, damped};
        return Checked(s);
    } else if (auto* l = dynamic_cast<ErregerLinie*>(&exciter)) {
        l->PrepareWave(config);
        // This returns the default source of Kind::None, after PrepareWave has already run on the
        // line.
        if (l->degenerate)
            return s;
        s.kind = Source::Kind::Line;
        s.reference = l->GetReferencePoint();
        s.line = {l->amplitude, l->phaseShift, l->waveNumber, l->normalX, l->normalY};
        return Checked(s);
    } else if (auto* g = dynamic_cast<ErregerStrecke*>(&exciter)) {
        g->PrepareWave(config);
        s.kind = Source::Kind::Segment;
        SegmentSource& seg = s.segment;
        seg.amplitude = g->amplitude;
        seg.phaseShift = g->phaseShift;
        seg.waveNumber = g->waveNumber;
        seg.wavelength = config.wavelength;
        seg.inverseWavelength = g->inverseWavelength;
        seg.segmentLength = g->segmentLength;
        seg.normalAngle = g->normalAngle;
        seg.interpolation = g->interpolation;
        seg.damped = damped;
        // A degenerate segment keeps its length, angle and interpolation, but the zero direction
        // vector makes the kernels treat it as a point.
        if (g->degenerate) {
            // No direction: a point source at the midpoint, directivity 1.
            s.reference = {g->midX, g->midY};
            seg.dx = 0.0f;
            seg.dy = 0.0f;
        } else {
            s.reference = g->GetReferencePoint();
            seg.dx = g->x2 - g->x1;
            seg.dy = g->y2 - g->y1;
        }
        return Checked(s);
    } else if (auto* group = dynamic_cast<ErregerGruppe*>(&exciter)) {
        // A temporary member, as the group's own field would be built; it
        // lives for this call only.
        ErregerPunkt member = group->GetMember(i);
        return PrepareSource(member, 0, config);
    }
    // An exciter of any other type radiates as no source.
    return s;
}

} // namespace ond
