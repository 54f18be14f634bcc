#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnwell::platform {

// All bytes of a regular file, or none when it is missing, unreadable or not a regular file.
// A FIFO or a device in place of the file is a failure, never a wait. The text leaves at least
// `wholeFileSlack` bytes of capacity after its end, so that a JSON parser that reads a block past
// the end can parse it where it lies.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
inline constexpr std::size_t wholeFileSlack = 64;

// All bytes of a regular file that holds at most `limit` bytes (at most 63), or none when it is
// missing, unreadable, a folder or longer: what `readWholeFile` gives for such a file, with three
// system calls. Unlike `readWholeFile` it does not ask what kind of file it opened: a FIFO or a
// device in its place gives what one read finds there without waiting (often nothing), and a
// larger limit falls back to `readWholeFile`.
std::optional<std::string> readSmallFile(const std::string& path, std::size_t limit);

}  // namespace tarnwell::platform
