/*
 * Checks the binary archive: little-endian integers and floats, the length prefixes of strings,
 * UTF-16 strings read back as UTF-8, and ArchiveError on reading past the data or on an oversized
 * length. Each test writes with one Archive and reads back with another built from its Data().
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ond::Archive;
using ond::ArchiveError;

namespace {

// Narrows each int to a byte, so tests can write byte lists as plain ints.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> v)
{
    std::vector<std::uint8_t> out;
    for (int b : v)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

} // namespace

TEST(Archive, WritesLittleEndianValues)
{
    Archive ar;
    ar.WriteInt32(1);
    ar.WriteFloat(1.0f);
    ar.WriteFloat(-2.0f);
    ar.WriteInt32(-1);
    // 1.0f is 0x3F800000 and -2.0f is 0xC0000000, each stored low byte first.
    EXPECT_EQ(ar.Data(), Bytes({1, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));

    Archive in(ar.Data());
    EXPECT_EQ(in.ReadInt32(), 1);
    EXPECT_EQ(in.ReadFloat(), 1.0f);
    EXPECT_EQ(in.ReadFloat(), -2.0f);
    EXPECT_EQ(in.ReadInt32(), -1);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, StringLengthForms)
{
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Lengths below 255 take one byte. Up to 0xFFFD they take 0xFF, then 16 bits. From 0xFFFE they
    // take 0xFF 0xFFFF, then 32 bits. For example, 70000 = 0x11170 gives 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0})},
        {16, Bytes({16})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string s(c.length, 'a');
        Archive ar;
        ar.WriteString(s);
        ASSERT_EQ(ar.Data().size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), ar.Data().begin()));
        Archive in(ar.Data());
        EXPECT_EQ(in.ReadString(), s);
    }
}

TEST(Archive, ReadsWideStrings)
{
    // 0xFF 0xFFFE marks UTF-16; then the length in code units: "Aä".
    Archive in(Bytes({0xFF, 0xFE, 0xFF, 2, 'A', 0, 0xE4, 0}));
    EXPECT_EQ(in.ReadString(), "A\xC3\xA4");
}

TEST(Archive, ReadsLongestLengthFormBelowLimit)
{
    // After 0xFF, 0xFFFF and 0xFFFFFFFF comes a 64-bit length, here 3.
    Archive in(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(in.ReadString(), "abc");
}

TEST(Archive, RunningOffTheEndThrows)
{
    const std::vector<std::vector<std::uint8_t>> inputs = {
        Bytes({}),
        Bytes({1, 2, 3}),
    };
    for (const auto& data : inputs) {
        Archive in(data);
        EXPECT_THROW(in.ReadInt32(), ArchiveError);
    }
    // Length 5 is announced, but only two bytes follow.
    EXPECT_THROW(Archive(Bytes({5, 'a', 'b'})).ReadString(), ArchiveError);
    // Four UTF-16 units are announced, but only one is present.
    EXPECT_THROW(Archive(Bytes({0xFF, 0xFE, 0xFF, 4, 'A', 0})).ReadString(), ArchiveError);
    // A 64-bit length of 2^31 or more is refused before any allocation.
    EXPECT_THROW(Archive(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0})).ReadString(),
                 ArchiveError);
    // A nested wide marker is malformed.
    EXPECT_THROW(Archive(Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0})).ReadString(), ArchiveError);
}
