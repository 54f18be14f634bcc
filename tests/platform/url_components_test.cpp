#include "platform/url_components.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

constexpr std::nullopt_t none = std::nullopt;

TEST(URLComponents, KeepsEachComponentAsWrittenAndTellsEmptyFromAbsent) {
    struct Case {
        std::string_view text;
        URLComponents expected;
    };
    const Case cases[] = {
        {"s://h?q", {"s", none, "h", none, "", "q", none}},
        {"s://h", {"s", none, "h", none, "", none, none}},
        {"s://h?", {"s", none, "h", none, "", "", none}},
        {"s://h#", {"s", none, "h", none, "", none, ""}},
        {"s://h?q#f", {"s", none, "h", none, "", "q", "f"}},
        {"s://@h", {"s", "", "h", none, "", none, none}},
        {"s://u:p@h", {"s", "u:p", "h", none, "", none, none}},
        {"s://h:", {"s", none, "h", "", "", none, none}},
        {"s://h:80", {"s", none, "h", "80", "", none, none}},
        {"s://h/", {"s", none, "h", none, "/", none, none}},
        {"s://h//a/?q", {"s", none, "h", none, "//a/", "q", none}},
        {"s:///", {"s", none, "", none, "/", none, none}},
        {"s:h?q", {"s", none, none, none, "h", "q", none}},
        {"s:/h/i", {"s", none, none, none, "/h/i", none, none}},
        {"Tarnwell://WORKOUT?A%3db", {"Tarnwell", none, "WORKOUT", none, "", "A%3db", none}},
        {"s://wo%72kout?a=b&c=d+e", {"s", none, "wo%72kout", none, "", "a=b&c=d+e", none}},
        {"s://[::1]:8?q", {"s", none, "[::1]", "8", "", "q", none}},
        {"s://[v1.h]", {"s", none, "[v1.h]", none, "", none, none}},
        {"//h?q", {none, none, "h", none, "", "q", none}},
        {"", {none, none, none, none, "", none, none}},
    };
    for (const Case& c : cases) EXPECT_EQ(URLComponents::parse(c.text), c.expected) << c.text;
}

TEST(URLComponents, RefusesTextThatIsNotAURIReference) {
    const std::string_view texts[] = {
        "s://h?a b",   " s://h",   "s://h?\xC3\xA9", "s://h?%2", "s://h?%zz",
        "s://h?a#b#c", "s://h:8x", "s://[h]",        "1s://h",   std::string_view("s://h?a\0b", 9),
    };
    for (const std::string_view text : texts) {
        EXPECT_FALSE(URLComponents::parse(text)) << text;
    }
}

}  // namespace
}  // namespace tarnwell::platform
