#pragma once
// Whole-file reading and safe writing (temporary file in the same folder,
// renamed over the target only when everything was written). Failures come
// back as the framework's German messages, ready for a message box.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ond {

// Largest file the program reads; scene files are a few kilobytes.
constexpr std::int64_t kMaxReadableFileSize = 64ll * 1024 * 1024;

// Returns the bytes, or nothing with the message in *error.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error);

// Returns true on success; on failure the old file is untouched and *error holds the message.
bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error);

} // namespace ond
