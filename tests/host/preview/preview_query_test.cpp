#include "host/preview/preview_query.hpp"

#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

TEST(PreviewQuery, NowIsTheClockWhenAbsentOrEmptyAndElseATime) {
    using Now = std::variant<std::optional<platform::Date>, std::string>;
    const std::string refusal =
        "now: not a time: seconds since 2001 or ISO 8601 with a zone, such as 2025-01-31T07:27:30Z\n";
    const std::pair<std::optional<std::string>, Now> cases[] = {
        {std::nullopt, std::optional<platform::Date>()},
        {"", std::optional<platform::Date>()},
        {"760001250.5", std::optional(platform::Date{760001250.5})},
        {"2001-01-01T01:00:00+01:00", std::optional(platform::Date{0})},
        {"yesterday", refusal},
        {"1e400", refusal},
        {" 5", refusal},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(previewNow(value), expected) << value.value_or("(absent)");
    }
}

TEST(PreviewQuery, OnlyOneTrueAndOnSetAFlag) {
    for (const std::string_view set : {"1", "true", "on"}) EXPECT_TRUE(previewFlag(set)) << set;
    for (const std::string_view unset : {"", "0", "false", "off", "TRUE", "yes", " 1"})
        EXPECT_FALSE(previewFlag(unset)) << unset;
}

}  // namespace
}  // namespace tarnwell::host
