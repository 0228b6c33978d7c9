#pragma once
// Whole-file reading and writing that never loses or destroys a file.
// Failures come back as the framework's messages, in the language of the user
// interface and ready for a message box, each naming its cause (taken from errno).
//
// Reading opens regular files only and never reads more than the cap plus
// one byte, so a device, a FIFO or a folder is refused at once instead of
// hanging or filling the memory.
//
// Writing replaces a regular file (or creates a new one) through a temporary
// file in the same folder that is renamed over the target only when all of it
// is written and on the disk. A symbolic link is followed and stays a link. An
// existing character device, FIFO or socket cannot be replaced: it is written
// to directly. A folder or a block device is refused.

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

// Whether writing to a FIFO that nobody reads yet waits for a reader (a
// command-line tool may; a window must not) or fails at once.
enum class FifoWait { Never, ForReader };

// Returns true on success; on failure the old file is untouched and *error
// holds the message.
bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error,
                     FifoWait fifoWait = FifoWait::Never);

// Writes all bytes to an open descriptor (standard output, say); the message
// names `name` on failure.
bool WriteAllTo(int fd, std::span<const std::uint8_t> bytes, const std::string& name, std::string* error);

// True when both paths exist and name the same file (links followed).
bool IsSameFile(const std::string& a, const std::string& b);

// Removes the temporary file of a write that is under way, if there is one.
// Async-signal-safe: meant for a handler of SIGINT and the like that ends the
// program, so an interrupted save leaves nothing half-written behind.
void RemoveUnfinishedTemporaryFile() noexcept;

} // namespace ond
