/*
 * Checks the byte records that each exciter class writes, and reads them back. Each class gets a
 * record built field by field, its size, a round trip through the archive constructor, and a check
 * that every shorter body throws. RecordBuilder writes the expected bytes: a one-byte length
 * before each name, and four little-endian bytes for each integer or float. Store serializes into
 * a fresh archive, and the loaders start after the class name has been read, as the document reads
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "platform/Archive.h"

namespace ond {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds an expected record field by field, little-endian.
class RecordBuilder {
public:
    RecordBuilder& Name(const std::string& s)
    {
        // The length goes in a single byte ahead of the characters, with no terminator.
        bytes_.push_back(static_cast<std::uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    RecordBuilder& Int(std::int32_t v)
    {
        std::uint32_t u = static_cast<std::uint32_t>(v);
        // Low byte first, so Int(1) gives 01 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    RecordBuilder& Float(float f)
    {
        std::int32_t v;
        // The float's bit pattern goes out as an integer, so the exact value round-trips,
        // including the sign of zero.
        std::memcpy(&v, &f, 4);
        return Int(v);
    }
    Bytes Done() const { return bytes_; }

private:
    Bytes bytes_;
};

Bytes Store(Objekt& o)
{
    // A default-built archive is in storing mode; Data returns what Serialize appended.
    Archive ar;
    o.Serialize(ar);
    return ar.Data();
}

TEST(ExciterRecord, PointRecordByteForByte)
{
    ErregerPunkt p(0, 1.0f, 0.0f, {1.5f, -2.0f});
    const Bytes expected{0x0C, 'E', 'r', 'r', 'e', 'g', 'e', 'r', 'P', 'u', 'n', 'k', 't', //
                         0x00, 0x00, 0x00, 0x00,                                           //
                         0x00, 0x00, 0x80, 0x3F,                                           //
                         0x00, 0x00, 0x00, 0x00,                                           //
                         0x00, 0x00, 0xC0, 0x3F,                                           //
                         0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(Store(p), expected);
    // One length byte, twelve name characters and five four-byte fields: 1 + 12 + 20 = 33.
    EXPECT_EQ(expected.size(), 33u);
}

// Every class: its record as written, its expected size, and a loader that
// reads the body with the archive constructor, as the document does after the
// class name.
struct RecordCase {
    const char* name;
    // Builds a fresh object on each call, so each test gets its own instance.
    std::function<std::unique_ptr<Erreger>()> make;
    Bytes expected;
    std::size_t size;
    // Expects the class name to be consumed already; it reads only the body.
    std::function<std::unique_ptr<Erreger>(Archive&)> load;
};

std::vector<RecordCase> Cases()
{
    // Sizes follow from the builders: the line is 1 + 12 + 8 × 4 = 45, the segment 1 + 14 + 9 × 4
    // = 51, the line-based group 1 + 15 + 9 × 4 = 52, and the polygon 1 + 11 + 9 × 4 = 48.
    return {
        {"ErregerPunkt", [] { return std::make_unique<ErregerPunkt>(1, 2.0f, -0.5f, ScenePoint{3, 4}); },
         RecordBuilder().Name("ErregerPunkt").Int(1).Float(2.0f).Float(-0.5f).Float(3).Float(4).Done(), 33,
         [](Archive& ar) { return std::make_unique<ErregerPunkt>(ar); }},
        {"ErregerLinie",
         [] { return std::make_unique<ErregerLinie>(0, 3.5f, 1.25f, ScenePoint{1, 2}, ScenePoint{-3, 4}); },
         RecordBuilder().Name("ErregerLinie").Int(0).Float(3.5f).Float(1.25f).Float(1).Float(2).Float(-3).Float(4).Int(1).Done(),
         45, [](Archive& ar) { return std::make_unique<ErregerLinie>(ar); }},
        {"ErregerStrecke",
         [] { return std::make_unique<ErregerStrecke>(1, 0.5f, 3.0f, ScenePoint{0, 0}, ScenePoint{2, 2}, 17); },
         RecordBuilder().Name("ErregerStrecke").Int(1).Float(0.5f).Float(3.0f).Float(0).Float(0).Float(2).Float(2).Int(0).Int(17).Done(),
         51, [](Archive& ar) { return std::make_unique<ErregerStrecke>(ar); }},
        {"ErregerAufLinie",
         [] { return std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{-1, -1}, ScenePoint{5, 1}, 7); },
         RecordBuilder().Name("ErregerAufLinie").Int(0).Float(1).Float(0).Float(-1).Float(-1).Float(5).Float(1).Int(1).Int(7).Done(),
         52, [](Archive& ar) { return std::make_unique<ErregerAufLinie>(ar); }},
        {"ErregerNEck",
         [] { return std::make_unique<ErregerNEck>(1, 2.5f, 1.5707964f, ScenePoint{1, 1}, ScenePoint{2, 3}, 5); },
         RecordBuilder().Name("ErregerNEck").Int(1).Float(2.5f).Float(1.5707964f).Float(1).Float(1).Float(2).Float(3).Int(1).Int(5).Done(),
         48, [](Archive& ar) { return std::make_unique<ErregerNEck>(ar); }},
    };
}

TEST(ExciterRecord, RecordsOfEveryClass)
{
    const std::vector<std::string> names{ErregerPunkt::ClassName(), ErregerLinie::ClassName(),
                                         ErregerStrecke::ClassName(), ErregerAufLinie::ClassName(),
                                         ErregerNEck::ClassName()};
    std::size_t i = 0;
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The names the classes report must match the names written at the start of their records,
        // in this order.
        EXPECT_EQ(names[i++], c.name);
        auto e = c.make();
        const Bytes written = Store(*e);
        EXPECT_EQ(written.size(), c.size);
        EXPECT_EQ(written, c.expected);
    }
}

TEST(ExciterRecord, RoundTripThroughTheArchiveConstructors)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto original = c.make();
        Archive in(Store(*original));
        // Consumes the class name, as the document does before it picks the constructor.
        EXPECT_EQ(in.ReadString(), c.name);
        auto loaded = c.load(in);
        // Nothing left over: the constructor read exactly the body that Serialize wrote.
        EXPECT_EQ(in.Remaining(), 0u);
        const Erreger& l = *loaded;
        const Erreger& o = *original;
        EXPECT_EQ(typeid(l), typeid(o));
        // Writing the loaded object again gives identical bytes, which covers the fields not
        // compared one by one below.
        EXPECT_EQ(Store(*loaded), Store(*original));
        EXPECT_EQ(loaded->selected, original->selected);
        EXPECT_EQ(loaded->amplitude, original->amplitude);
        EXPECT_EQ(loaded->phaseShift, original->phaseShift);
        EXPECT_EQ(loaded->GetReferencePoint(), original->GetReferencePoint());
        // A clone writes the same record too.
        EXPECT_EQ(Store(*original->Clone()), Store(*original));
    }
}

TEST(ExciterRecord, GroupReadBackHasTheSameMembers)
{
    ErregerNEck ngon(0, 1, 0, {1, 1}, {2, 3}, 7);
    Archive in(Store(ngon));
    in.ReadString();
    const ErregerNEck loaded(in);
    // The member count read back decides how many positions the loop compares.
    ASSERT_EQ(loaded.GetMemberCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(loaded.GetMemberPosition(i), ngon.GetMemberPosition(i));
}

TEST(ExciterRecord, InfiniteIsTakenAsStored)
{
    // A line record that says "segment" is read as it stands.
    Archive in(RecordBuilder().Float(0).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0).Int(0).Done());
    ErregerLinie l(in);
    EXPECT_EQ(l.infinite, 0);
    // Read as a segment, the nearest point to (5,1) is the end (1,0): √(4² + 1²) = √17. An
    // infinite line would give 1.
    EXPECT_FLOAT_EQ(l.Distance({5, 1}), std::sqrt(17.0f));
    EXPECT_EQ(l.Clone()->Distance({5, 1}), l.Distance({5, 1}));
}

TEST(ExciterRecord, SerializeThroughTheShapeBaseWritesTheWholeRecord)
{
    ErregerPunkt p(0, 1.0f, 0.0f, {1.5f, -2.0f});
    ErregerStrecke s(1, 0.5f, 3.0f, {0, 0}, {2, 2}, 17);
    Archive a;
    // Called through the shape base, Serialize still writes the exciter's full record, the same
    // bytes as calling it on the exciter.
    static_cast<ObjektPunkt&>(p).Serialize(a);
    EXPECT_EQ(a.Data(), Store(p));
    Archive b;
    static_cast<Gerade&>(s).Serialize(b);
    EXPECT_EQ(b.Data().size(), 51u);
}

TEST(ExciterRecord, LoadingArchiveWritesNothing)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        Archive loading(Bytes{1, 2, 3});
        // An archive built from bytes is in loading mode; storing into it must neither append nor
        // move the read position.
        e->Serialize(loading);
        EXPECT_EQ(loading.Data(), (Bytes{1, 2, 3}));
        EXPECT_EQ(loading.Position(), 0u);
    }
}

TEST(ExciterRecord, TruncatedBodyThrows)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Bytes full = c.expected;
        // Skips the length byte and the name it counts.
        const std::size_t nameLength = 1u + full[0];
        const Bytes body(full.begin() + static_cast<std::ptrdiff_t>(nameLength), full.end());
        // Every prefix shorter than the full body, from empty up to one byte short, must make the
        // loader throw.
        for (std::size_t n = 0; n < body.size(); ++n) {
            Archive in(Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(n)));
            EXPECT_THROW(c.load(in), ArchiveError) << n << " bytes";
        }
    }
}

} // namespace
} // namespace ond
