// UUID text: the identifier's reader accepts exactly what libuuid's uuid_parse accepts, with the
// same bytes, and writes what it reads back in upper case.

#include "fuzz_check.hpp"
#include "platform/identifier.hpp"

#include <uuid/uuid.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::Identifier> ours = platform::Identifier::parse(text);

    const std::string terminated(text);
    uuid_t theirs;
    const bool libuuidAccepts = std::strlen(terminated.c_str()) == size && uuid_parse(terminated.c_str(), theirs) == 0;
    fuzz::require(ours.has_value() == libuuidAccepts, "accepted exactly when libuuid accepts");
    if (!ours) return 0;
    fuzz::require(std::memcmp(ours->bytes().data(), theirs, sizeof theirs) == 0, "the bytes libuuid reads");
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fuzz::require(ours->uuidString() == upper, "written back as read, in upper case");
    return 0;
}
