#pragma once
// The scene file (.onx): a counted magic string, the version, five scene
// values and one record per exciter (class name, then the class's body).
//
// Reading is all-or-nothing: everything goes into a SceneFileContents, and any
// defect throws ArchiveError, so a caller never sees half a scene. Besides a
// file that ends early, names an unknown class or does not start with the
// magic string and version 1 (another program's file, or a later version's:
// opening it as an empty scene would let the next save destroy it), a file is
// rejected when a value could not have come from the program: a non-finite
// float anywhere, an amplitude beyond +-1e10, a wavelength outside 1e-10..1e10, a frequency outside 1e-10..1000, a direction
// other than +1 or -1, |time| >= 2*pi, a segment's interpolation outside
// 1..100, a group's size outside 2..100, or more records than the rest of the
// file could hold. Nothing is allocated by the record count before the
// records themselves have been read.

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ond {

class Archive;
class Erreger;

// A whole scene file.
struct SceneFileContents {
    float wavelength = 1.0f;
    float frequency = 0.5f;
    float time = 0.0f;
    std::int32_t damping = 0;
    float direction = 1.0f;
    std::vector<std::unique_ptr<Erreger>> exciters;
};

class DocumentFile {
public:
    static constexpr const char* kMagic = "OndariumDocument";
    static constexpr std::int32_t kVersion = 1;
    // Bytes of the header up to the first record.
    static constexpr std::size_t kHeaderSize = 45;
    // The smallest record any encoding of a valid file can have: the point
    // exciter's, 1 length byte + 12 name bytes + 20 body bytes.
    static constexpr std::size_t kSmallestRecord = 33;
    // Largest amplitude magnitude the property dialogs accept (the common
    // dialog also allows its negative). Far below the float range, so sums of
    // many exciters and their squares stay finite.
    static constexpr float kMaxAmplitude = 1e10f;
    // What the user is told about any defective file.
    static constexpr const char* kBadFormatMessage = QT_TRANSLATE_NOOP("DocumentFile", "Unerwartetes Dateiformat.");

    // Throws ArchiveError (kBadFormatMessage, or the archive's own end-of-data
    // error) for a defective file.
    static SceneFileContents Read(Archive& ar);
    // Reads one record: the class name and the body. Throws for an unknown
    // class name or a body with values out of range.
    static std::unique_ptr<Erreger> ReadExciter(Archive& ar);
    // Writes the header and one record per exciter, in list order.
    static void Write(Archive& ar, float wavelength, float frequency, float time, std::int32_t damping,
                      float direction, const std::vector<Erreger*>& exciters);
};

} // namespace ond
