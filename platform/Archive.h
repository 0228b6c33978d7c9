#pragma once
// Little-endian binary archive with the counted-string scheme of the scene file.
//
// An archive is either storing (it collects bytes) or loading (it reads from a
// byte buffer). Reading past the end or a malformed value throws ArchiveError;
// the shell reports that as "Unerwartetes Dateiformat.".

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ond {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive {
public:
    enum class Mode { Storing, Loading };

    // A storing archive that collects its bytes in memory.
    Archive();
    // A loading archive over the given bytes.
    explicit Archive(std::vector<std::uint8_t> data);

    bool IsStoring() const { return mode_ == Mode::Storing; }
    bool IsLoading() const { return mode_ == Mode::Loading; }

    void WriteInt32(std::int32_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteFloat(float v);
    void WriteByte(std::uint8_t v);
    // Length prefix (1 byte up to 254, 0xFF + u16 up to 0xFFFD, 0xFF FFFF + u32
    // beyond) followed by the 8-bit characters.
    void WriteString(std::string_view s);

    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    float ReadFloat();
    std::uint8_t ReadByte();
    // Reads the 8-bit form or the wide form (0xFF 0xFFFE, then a UTF-16 string
    // with its own length prefix, converted to UTF-8).
    std::string ReadString();

    // Bytes written so far (storing) or the whole input (loading).
    const std::vector<std::uint8_t>& Data() const { return data_; }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }

private:
    void Need(std::size_t n) const;
    std::uint64_t ReadLength(bool* wide);

    Mode mode_;
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

} // namespace ond
