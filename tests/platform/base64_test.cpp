/*
 * Checks base64Encoded against known pairs, covering the padding lengths, the two digits that are
 * not alphanumeric, and zero bytes.
 */
#include "platform/base64.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"owner-5c2e", "b3duZXItNWMyZQ=="},
        {"a:b", "YTpi"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(base64Encoded(bytes), expected) << bytes;
}

TEST(Base64, UsesPlusAndSlashForTheLastTwoDigits) {
    // The 24 bits split into 62, 63, 62, 63, giving + and / in turn.
    EXPECT_EQ(base64Encoded("\xfb\xff\xbf"), "+/+/");
    // The explicit length keeps both zero bytes in the view.
    EXPECT_EQ(base64Encoded(std::string_view("\0\0", 2)), "AAA=");
}

}  // namespace
}  // namespace tarnwell::platform
