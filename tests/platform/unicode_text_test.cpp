#include "platform/unicode_text.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

constexpr std::string_view precomposed = "Caf\xC3\xA9";   // é as U+00E9
constexpr std::string_view decomposed = "Cafe\xCC\x81";  // e + U+0301

TEST(UnicodeText, CanonicallyEquivalentTextsAreEqualAndHashAlike) {
    EXPECT_TRUE(canonicallyEqual(precomposed, decomposed));
    EXPECT_EQ(canonicalHash(precomposed), canonicalHash(decomposed));
    EXPECT_EQ(normalizedNFC(decomposed), precomposed);
}

TEST(UnicodeText, DifferentTextsAreNotEqual) {
    EXPECT_FALSE(canonicallyEqual("Cafe", "cafe"));
    EXPECT_FALSE(canonicallyEqual(precomposed, "Cafe"));
    // Compatibility equivalents are not canonical ones: "ﬁ" is not "fi".
    EXPECT_FALSE(canonicallyEqual("\xEF\xAC\x81", "fi"));
}

TEST(UnicodeText, AbsentTextEqualsOnlyAbsentText) {
    EXPECT_TRUE(canonicallyEqual(std::optional<std::string>(), std::optional<std::string>()));
    EXPECT_FALSE(canonicallyEqual(std::optional<std::string>(""), std::optional<std::string>()));
    EXPECT_TRUE(canonicallyEqual(std::optional<std::string>(precomposed), std::optional<std::string>(decomposed)));
}

TEST(UnicodeText, InvalidUTF8NeitherCrashesNorEqualsValidText) {
    EXPECT_FALSE(canonicallyEqual("\xFF", "a"));
    EXPECT_FALSE(canonicallyEqual("\xFF", "\xFE"));
    EXPECT_EQ(normalizedNFC("a\xFF"), "a\xFF");
}

}  // namespace
}  // namespace tarnwell::platform
