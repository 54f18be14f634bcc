#include "platform/percent_encoding.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

TEST(PercentEncoding, EncodesEverythingButUnreservedCharactersInUpperCase) {
    struct Case {
        std::string_view text, expected;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Ann & Bo", "Ann%20%26%20Bo"},
        {"a=b%#+/?:@!$'()*,;", "a%3Db%25%23%2B%2F%3F%3A%40%21%24%27%28%29%2A%2C%3B"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string_view("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(percentEncoded(c.text), c.expected) << c.text;
}

TEST(PercentEncoding, DecodesStrictly) {
    struct Case {
        std::string_view text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a%3Db", "a=b"},
        {"a=b", "a=b"},
        {"%c3%a9%C3%A9", "\xC3\xA9\xC3\xA9"},
        {"a+b", "a+b"},
        {"%2525", "%25"},
        {"%00", std::string(1, '\0')},
        {"%", std::nullopt},
        {"%2", std::nullopt},
        {"a%2", std::nullopt},
        {"%zz", std::nullopt},
        {"%2G", std::nullopt},
        {"% 20", std::nullopt},
        {"%E9", std::nullopt},     // Latin-1 é is not UTF-8
        {"%C3", std::nullopt},     // a cut sequence
        {"%C0%AF", std::nullopt},  // an overlong "/"
        {"\xE9", std::nullopt},    // undecoded bytes must be UTF-8 too
    };
    for (const Case& c : cases) EXPECT_EQ(percentDecoded(c.text), c.expected) << c.text;
}

TEST(PercentEncoding, DecodingUndoesEncoding) {
    for (const std::string_view text : {"Ann & Bo", " x ", "100% \xE6\x97\xA5\xE6\x9C\xAC", "e\xCC\x81+?#/"}) {
        EXPECT_EQ(percentDecoded(percentEncoded(text)), std::string(text));
    }
}

}  // namespace
}  // namespace tarnwell::platform
