#include "platform/result.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tarnwell::platform {
namespace {

using Moment = Result<std::optional<int>, std::string>;

Moment parsed(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text == "never") return "not a moment";
    return std::stoi(text);
}

TEST(Result, WhatConvertsToOneSideOnlyLandsOnThatSide) {
    const Moment empty = parsed("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, std::nullopt);
    const Moment refused = parsed("never");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "not a moment");
    EXPECT_EQ(parsed("12"), Moment(std::optional(12)));
    EXPECT_NE(parsed("12"), Moment(std::string("12")));
}

TEST(Result, TheValueAndTheErrorMoveOut) {
    Result<std::unique_ptr<int>, std::string> made = std::make_unique<int>(7);
    const std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 7);
    EXPECT_EQ(*made, nullptr);

    Result<int, std::unique_ptr<std::string>> failed = std::make_unique<std::string>("why");
    const std::unique_ptr<std::string> reason = std::move(failed).error();
    EXPECT_EQ(*reason, "why");
}

TEST(Result, ReadingTheSideThatIsNotThereThrowsRatherThanReadingGarbage) {
    const Result<int, std::string> value = 3;
    const Result<int, std::string> error = std::string("no");
    EXPECT_THROW((void)value.error(), std::bad_variant_access);
    EXPECT_THROW((void)error.value(), std::bad_variant_access);
    EXPECT_THROW((void)*error, std::bad_variant_access);
}

}  // namespace
}  // namespace tarnwell::platform
