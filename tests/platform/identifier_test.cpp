#include "platform/identifier.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarnwell::platform
