#include "platform/identifier.hpp"

#include <uuid/uuid.h>

#include <cstring>

namespace tarnwell::platform {

namespace {
constexpr std::size_t uuidTextLength = 36;
}

std::optional<Identifier> Identifier::parse(std::string_view text) {
    // libuuid reads a NUL-terminated string; an embedded NUL must not shorten what it sees.
    if (text.size() != uuidTextLength || text.find('\0') != std::string_view::npos) return std::nullopt;
    char terminated[uuidTextLength + 1];
    std::memcpy(terminated, text.data(), uuidTextLength);
    terminated[uuidTextLength] = '\0';
    uuid_t parsed;
    if (uuid_parse(terminated, parsed) != 0) return std::nullopt;
    Bytes bytes;
    std::memcpy(bytes.data(), parsed, bytes.size());
    return Identifier{bytes};
}

std::string Identifier::uuidString() const {
    char text[uuidTextLength + 1];
    uuid_unparse_upper(bytes_.data(), text);
    return std::string(text, uuidTextLength);
}

}  // namespace tarnwell::platform

std::size_t std::hash<tarnwell::platform::Identifier>::operator()(
    const tarnwell::platform::Identifier& identifier) const noexcept {
    const auto& bytes = identifier.bytes();
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
