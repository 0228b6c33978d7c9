/*
 * Reads and writes the scene file. The layout is a magic string and version, five settings, an
 * exciter count and one record per exciter that begins with a class name. Read checks each value
 * as it comes and throws ArchiveError through Reject at the first bad one, so a partial scene is
 * never returned. Each exciter is built from the archive by its own constructor and checked
 * afterwards. Write emits the same order and leaves each record to the exciter's Serialize.
 */
#include "model/DocumentFile.h"

#include <cmath>
#include <string>

#include "model/Erreger.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Types.h"
#include "platform/Archive.h"

namespace ond {

namespace {

[[noreturn]] void Reject()
{
    // The single source of the failure, so every rejection carries the same message.
    throw ArchiveError(DocumentFile::kBadFormatMessage);
}

void RequireFinite(float v)
{
    // Rejects NaN and both infinities.
    if (!std::isfinite(v))
        Reject();
}

void RequireRange(float v, float lo, float hi)
{
    // Written so that NaN fails as well.
    if (!(v >= lo && v <= hi))
        Reject();
}

void RequireRange(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    // Inclusive on both ends.
    if (v < lo || v > hi)
        Reject();
}

// The dialogs' ranges: the program never writes other values.
constexpr std::int32_t kMinInterpolation = 1;
constexpr std::int32_t kMinGroupSize = 2;
constexpr std::int32_t kMaxMembers = 100;

void CheckLine(const Gerade& g)
{
    RequireFinite(g.x1);
    RequireFinite(g.y1);
    RequireFinite(g.x2);
    RequireFinite(g.y2);
}

} // namespace

std::unique_ptr<Erreger> DocumentFile::ReadExciter(Archive& ar)
{
    const std::string name = ar.ReadString();
    std::unique_ptr<Erreger> e;
    // Dispatch on the class name. Every class needs finite coordinates; groups need 2 to 100
    // members, and interpolation must lie between 1 and 100.
    if (name == ErregerPunkt::ClassName()) {
        auto p = std::make_unique<ErregerPunkt>(ar);
        RequireFinite(p->x);
        RequireFinite(p->y);
        e = std::move(p);
    } else if (name == ErregerLinie::ClassName()) {
        auto l = std::make_unique<ErregerLinie>(ar);
        CheckLine(*l);
        e = std::move(l);
    } else if (name == ErregerStrecke::ClassName()) {
        auto s = std::make_unique<ErregerStrecke>(ar);
        CheckLine(*s);
        RequireRange(s->interpolation, kMinInterpolation, kMaxMembers);
        e = std::move(s);
    } else if (name == ErregerAufLinie::ClassName()) {
        auto g = std::make_unique<ErregerAufLinie>(ar);
        CheckLine(*g);
        RequireRange(g->count, kMinGroupSize, kMaxMembers);
        e = std::move(g);
    } else if (name == ErregerNEck::ClassName()) {
        auto g = std::make_unique<ErregerNEck>(ar);
        CheckLine(*g);
        RequireRange(g->corners, kMinGroupSize, kMaxMembers);
        e = std::move(g);
    } else {
        // The body's length depends on the class: nothing after it can be read.
        Reject();
    }
    // Checks common to every class, run after the class-specific ones.
    RequireRange(e->amplitude, -kMaxAmplitude, kMaxAmplitude);
    RequireFinite(e->phaseShift);
    return e;
}

SceneFileContents DocumentFile::Read(Archive& ar)
{
    SceneFileContents c;
    // Magic and version must match exactly; there is no fallback for other versions.
    if (ar.ReadString() != kMagic)
        Reject();
    if (ar.ReadInt32() != kVersion)
        Reject();

    const float wavelength = ar.ReadFloat();
    const float frequency = ar.ReadFloat();
    const float time = ar.ReadFloat();
    const std::int32_t damping = ar.ReadInt32();
    const float direction = ar.ReadFloat();
    RequireRange(wavelength, 1e-10f, 1e10f);
    RequireRange(frequency, 1e-10f, 1000.0f);
    RequireFinite(time);
    // |time| must stay below 2π, the range the frame loop's fmod produces.
    if (!(std::fabs(time) < kTwoPi))
        Reject();
    // Only exactly 1 or -1, the values RunForward and RunBackward store.
    if (direction != 1.0f && direction != -1.0f)
        Reject();

    const std::int32_t count = ar.ReadInt32();
    // Bounds the count by the bytes left: with 1,000 bytes left and records of at least 20 bytes,
    // a count above 50 is rejected before any record is read. A negative count reads no exciters.
    if (count > 0 && static_cast<std::size_t>(count) > ar.Remaining() / kSmallestRecord)
        Reject();

    std::vector<std::unique_ptr<Erreger>> exciters;
    for (std::int32_t i = 0; i < count; ++i)
        exciters.push_back(ReadExciter(ar));

    // The contents are filled only after every record has passed.
    c.wavelength = wavelength;
    c.frequency = frequency;
    c.time = time;
    c.damping = damping;
    c.direction = direction;
    c.exciters = std::move(exciters);
    return c;
}

void DocumentFile::Write(Archive& ar, float wavelength, float frequency, float time, std::int32_t damping,
                         float direction, const std::vector<Erreger*>& exciters)
{
    ar.WriteString(kMagic);
    ar.WriteInt32(kVersion);
    ar.WriteFloat(wavelength);
    ar.WriteFloat(frequency);
    ar.WriteFloat(time);
    ar.WriteInt32(damping);
    ar.WriteFloat(direction);
    // The count is written as int32, matching the ReadInt32 in Read.
    ar.WriteInt32(static_cast<std::int32_t>(exciters.size()));
    for (Erreger* e : exciters)
        e->Serialize(ar);
}

} // namespace ond
