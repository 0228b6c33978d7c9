/*
 * Implements a byte archive whose mode is fixed at construction: a storing archive appends
 * little-endian values to data_, and a loading archive reads them back from pos_. Every read first
 * goes through Need, which throws ArchiveError for a storing archive or when too few bytes remain,
 * before any byte is touched. Strings carry a length prefix that grows in steps and may begin with
 * a marker for a UTF-16 body.
 */
#include "platform/Archive.h"

#include <QString>
#include <cstring>

namespace ond {

Archive::Archive() : mode_(Mode::Storing) {}

Archive::Archive(std::vector<std::uint8_t> data) : mode_(Mode::Loading), data_(std::move(data)) {}

void Archive::WriteByte(std::uint8_t v) { data_.push_back(v); }

void Archive::WriteUInt16(std::uint16_t v)
{
    data_.push_back(static_cast<std::uint8_t>(v));
    data_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Archive::WriteUInt32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        data_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Archive::WriteInt32(std::int32_t v) { WriteUInt32(static_cast<std::uint32_t>(v)); }

void Archive::WriteFloat(float v)
{
    std::uint32_t bits;
    // The float's bit pattern is copied unchanged, so NaN and infinities survive a round trip.
    std::memcpy(&bits, &v, sizeof bits);
    WriteUInt32(bits);
}

void Archive::WriteString(std::string_view s)
{
    const std::size_t n = s.size();
    // For example, 300 bytes are written as 0xFF followed by 0x2C 0x01. Lengths from 0xFFFE
    // upwards skip the 16-bit form, because 0xFFFE marks a wide string and 0xFFFF the 32-bit form.
    if (n < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(n));
    }
    data_.insert(data_.end(), s.begin(), s.end());
}

void Archive::Need(std::size_t n) const
{
    if (mode_ != Mode::Loading)
        throw ArchiveError("archive is not loading");
    if (Remaining() < n)
        throw ArchiveError("unexpected end of archive");
}

std::uint8_t Archive::ReadByte()
{
    Need(1);
    return data_[pos_++];
}

std::uint16_t Archive::ReadUInt16()
{
    Need(2);
    std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

std::uint32_t Archive::ReadUInt32()
{
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
}

std::int32_t Archive::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

float Archive::ReadFloat()
{
    std::uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::uint64_t Archive::ReadLength(bool* wide)
{
    std::uint8_t b = ReadByte();
    if (b < 0xFF)
        return b;
    std::uint16_t w = ReadUInt16();
    // 0xFFFE introduces a wide string whose own length prefix follows. A second marker inside it
    // is rejected, and so is any marker when the caller passed no flag.
    if (w == 0xFFFE) {
        if (wide == nullptr || *wide)
            throw ArchiveError("nested wide-string marker");
        *wide = true;
        return ReadLength(wide);
    }
    if (w < 0xFFFF)
        return w;
    std::uint32_t d = ReadUInt32();
    // 0xFFFFFFFF escapes to a 64-bit length, which is accepted only below 2^31.
    if (d < 0xFFFFFFFFu)
        return d;
    std::uint64_t lo = ReadUInt32();
    std::uint64_t hi = ReadUInt32();
    std::uint64_t q = lo | (hi << 32);
    if (q >= (std::uint64_t{1} << 31))
        throw ArchiveError("string too long");
    return q;
}

std::string Archive::ReadString()
{
    bool wide = false;
    const std::uint64_t n = ReadLength(&wide);
    if (!wide) {
        Need(static_cast<std::size_t>(n));
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return s;
    }
    // Each UTF-16 unit takes two bytes. Checking here, before the allocation, means a length
    // larger than the data throws instead of reserving a huge buffer.
    if (n > Remaining() / 2)
        throw ArchiveError("unexpected end of archive");
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    for (auto& u : units)
        u = ReadUInt16();
    // The UTF-16 units are converted to UTF-8 through QString.
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString();
}

} // namespace ond
