// Fuzz target for the scene file reader. Any input must either be rejected
// with ArchiveError or be read completely; what was read must write back and
// read again to the very same bytes (so nothing accepted is out of range or
// lost on the way).

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/DocumentFile.h"
#include "model/Erreger.h"
#include "platform/Archive.h"

using namespace ond;

namespace {

std::vector<std::uint8_t> Write(const SceneFileContents& c)
{
    std::vector<Erreger*> exciters;
    for (const auto& e : c.exciters)
        exciters.push_back(e.get());
    Archive out;
    DocumentFile::Write(out, c.wavelength, c.frequency, c.time, c.damping, c.direction, exciters);
    return out.Data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SceneFileContents first;
    try {
        Archive in(std::vector<std::uint8_t>(data, data + size));
        first = DocumentFile::Read(in);
    } catch (const ArchiveError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = Write(first);
    SceneFileContents second;
    try {
        Archive again(written);
        second = DocumentFile::Read(again);
    } catch (const ArchiveError&) {
        std::abort(); // accepted once, rejected after saving
    }
    if (Write(second) != written)
        std::abort();
    if (first.exciters.size() != second.exciters.size())
        std::abort();
    return 0;
}
