// The workout URL: any text through the strict parser, and any owner through the builders and back.

#include "links/workout_url.hpp"
#include "fuzz_check.hpp"
#include "links/workout_activity_address.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarnwell;

namespace {

constexpr auto environments = platform::allCases<TarnwellLinkEnvironment>();

// An identifier made of the input's first bytes, so that both hexadecimal cases of the text vary.
platform::Identifier identifierFrom(std::string_view bytes, unsigned char salt) {
    platform::Identifier::Bytes raw{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        raw[i] = static_cast<unsigned char>((i < bytes.size() ? bytes[i] : 0) ^ salt);
    }
    return platform::Identifier(raw);
}

// A URL that reads under one environment reads under no other, and rebuilding it from its
// address gives a URL that reads back to the same address.
void requireStrictParse(std::string_view text) {
    int readings = 0;
    for (const TarnwellLinkEnvironment environment : environments) {
        const auto address = WorkoutActivityAddress::fromURL(platform::URL{std::string(text)}, environment);
        if (!address) continue;
        ++readings;
        const auto rebuilt = workoutURL(address->ownerID, address->editorID, address->scopeID, environment);
        fuzz::require(rebuilt.has_value(), "an address that was read can be linked again");
        fuzz::require(WorkoutActivityAddress::fromURL(*rebuilt, environment) == address,
                      "the rebuilt link reads back to the same address");
    }
    fuzz::require(readings <= 1, "a URL reads under at most one environment");
}

// Every URL a builder makes reads back, under its own environment only, to the same workout.
void requireBuildThenParse(std::string_view owner) {
    const WorkoutActivityAddress expected{std::string(owner), identifierFrom(owner, 0x5A), identifierFrom(owner, 0xC3)};
    for (const TarnwellLinkEnvironment environment : environments) {
        const auto url = workoutURL(owner, expected.editorID, expected.scopeID, environment);
        if (!url) continue;
        for (const TarnwellLinkEnvironment reader : environments) {
            const auto address = WorkoutActivityAddress::fromURL(*url, reader);
            if (reader == environment) {
                fuzz::require(address == expected, "a built URL reads back to its workout");
            } else {
                fuzz::require(!address, "a built URL reads under no other environment");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    requireStrictParse(text);
    requireBuildThenParse(text);
    return 0;
}
