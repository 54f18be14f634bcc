#include "platform/identifier.hpp"

#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <cstring>
#include <string>

namespace tarnwell::platform {
namespace {

TEST(Identifier, ParsesEitherCaseAndWritesUpperCase) {
    const auto upper = Identifier::parse("9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B");
    const auto lower = Identifier::parse("9b1e4f2a-6c3d-4e7f-8a1b-2c3d4e5f6a7b");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(*upper, *lower);
    EXPECT_EQ(lower->uuidString(), "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B");
    EXPECT_EQ(std::hash<Identifier>{}(*upper), std::hash<Identifier>{}(*lower));
}

TEST(Identifier, RejectsEveryOtherForm) {
    for (const std::string_view text : {
             "",
             "9B1E4F2A6C3D4E7F8A1B2C3D4E5F6A7B",
             "{9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B}",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7BC",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7G",
             "9B1E4F2A_6C3D-4E7F-8A1B-2C3D4E5F6A7B",
             " 9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7",
         }) {
        EXPECT_FALSE(Identifier::parse(text)) << text;
    }
    EXPECT_FALSE(Identifier::parse(std::string_view("9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7\0", 36)));
}

// libuuid's uuid_parse, which the identifier's own reader must agree with: what it accepts and the
// bytes it reads.
std::optional<Identifier::Bytes> libuuidParse(std::string_view text) {
    const std::string terminated(text);
    if (std::strlen(terminated.c_str()) != text.size()) return std::nullopt;
    uuid_t parsed;
    if (uuid_parse(terminated.c_str(), parsed) != 0) return std::nullopt;
    Identifier::Bytes bytes;
    std::memcpy(bytes.data(), parsed, bytes.size());
    return bytes;
}

void expectSameAsLibuuid(std::string_view text) {
    const std::optional<Identifier> ours = Identifier::parse(text);
    const std::optional<Identifier::Bytes> theirs = libuuidParse(text);
    ASSERT_EQ(ours.has_value(), theirs.has_value()) << testing::PrintToString(std::string(text));
    if (!ours) return;
    EXPECT_EQ(ours->bytes(), *theirs) << text;
    char written[37];
    uuid_unparse_upper(theirs->data(), written);
    EXPECT_EQ(ours->uuidString(), written);
}

TEST(Identifier, AcceptsExactlyWhatLibuuidAccepts) {
    for (const std::string_view text : {
             "00000000-0000-0000-0000-000000000000",
             "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF",
             "ffffffff-ffff-ffff-ffff-ffffffffffff",
             "0123abcd-EF45-6789-aBcD-eF0123456789",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",
             "9B1E4F2A6C3D-4E7F-8A1B-2C3D4E5F6A7B-",
             "-9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7",
             "+9B1E4F2-6C3D-4E7F-8A1B-2C3D4E5F6A7B",
             " 9B1E4F2-6C3D-4E7F-8A1B-2C3D4E5F6A7B",
             "0x1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",
             "9B1E4F2A-0x3D-4E7F-8A1B-2C3D4E5F6A7B",
             "9B1E4F2A--C3D-4E7F-8A1B-2C3D4E5F6A7B",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7\xEF\xBC\x91",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B ",
             "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7",
             "",
         }) {
        expectSameAsLibuuid(text);
    }
    // Every byte in every place of a valid text, and a NUL in each.
    const std::string valid = "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B";
    for (std::size_t place = 0; place < valid.size(); ++place) {
        for (int byte = 0; byte < 256; ++byte) {
            std::string text = valid;
            text[place] = static_cast<char>(byte);
            expectSameAsLibuuid(text);
        }
    }
}

}  // namespace
}  // namespace tarnwell::platform
