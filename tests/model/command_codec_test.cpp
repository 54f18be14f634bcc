#include "model/command_codec.hpp"
#include "support/member_changes.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

constexpr std::string_view rest =
    R"({"action":"addRest","draftFingerprint":"rev-17","editorID":"9b1e4f2a-6c3d-4e7f-8a1b-2c3d4e5f6a7b",)"
    R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e","restDeadline":760001290.5,)"
    R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})";

TEST(CommandCodec, ReadsAndWritesBackSortedAndUpperCase) {
    const auto command = decode<WorkoutActivityCommand>(rest);
    ASSERT_TRUE(command) << command.error().description();
    EXPECT_EQ(command.value().action, WorkoutActivityAction::addRest);
    EXPECT_FALSE(command.value().setID);
    std::string expected(rest);
    expected.replace(expected.find("9b1e4f2a-6c3d-4e7f-8a1b-2c3d4e5f6a7b"), 36, "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B");
    EXPECT_EQ(encode(command.value()), expected);
}

TEST(CommandCodec, OptionalMembersMayBeMissingOrNull) {
    const auto without = decode<WorkoutActivityCommand>(
        R"({"action":"completeSet","draftFingerprint":"","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
        R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"o","setID":null,)"
        R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})");
    ASSERT_TRUE(without);
    EXPECT_FALSE(without.value().setID);
    EXPECT_FALSE(without.value().restDeadline);
}

TEST(CommandCodec, RejectsUnknownActionsAndMissingMembers) {
    std::string skip(rest);
    skip.replace(skip.find("addRest"), 7, "skip");
    EXPECT_EQ(decode<WorkoutActivityCommand>(skip).error(),
              (platform::DecodeError{"action", platform::DecodeReason::unknownValue}));
    std::string noExercise(rest);
    noExercise.replace(noExercise.find("\"exerciseID\""), 12, "\"exercise\"");
    EXPECT_EQ(decode<WorkoutActivityCommand>(noExercise).error(),
              (platform::DecodeError{"exerciseID", platform::DecodeReason::missing}));
}

TEST(CommandCodec, WholeNumbersBeyondSixtyFourBitsReadAsTheRestDeadlineAndUnderUnknownKeys) {
    const std::pair<std::string_view, double> cases[] = {
        {"100000000000000000000", 1e20},
        {"18446744073709551616", 18446744073709551616.0},
        {"-100000000000000000000", -1e20},
        {"-9223372036854775809", -9223372036854775808.0},
    };
    for (const auto& [number, seconds] : cases) {
        std::string json(rest);
        json.replace(json.find("760001290.5"), 11, number);
        const auto command = decode<WorkoutActivityCommand>(json);
        ASSERT_TRUE(command) << number << ": " << command.error().description();
        EXPECT_EQ(command.value().restDeadline->secondsSinceReferenceDate, seconds);

        std::string unknown(rest);
        unknown.insert(1, "\"issuedAt\":" + std::string(number) + ",");
        EXPECT_TRUE(decode<WorkoutActivityCommand>(unknown)) << unknown;
    }
}

TEST(CommandCodec, EqualityAndHashCoverEveryField) {
    using C = WorkoutActivityCommand;
    testing::expectEveryMemberTakesPart<C>(decode<WorkoutActivityCommand>(rest).value(),
                                           {
                                               {"ownerID", [](C& c) { c.ownerID = "owner-5c2f"; }},
                                               {"editorID", [](C& c) { c.editorID = c.exerciseID; }},
                                               {"scopeID", [](C& c) { c.scopeID = c.exerciseID; }},
                                               {"revisionID", [](C& c) { c.revisionID = c.exerciseID; }},
                                               {"draftFingerprint", [](C& c) { c.draftFingerprint = "rev-18"; }},
                                               {"action", [](C& c) { c.action = WorkoutActivityAction::subtractRest; }},
                                               {"exerciseID", [](C& c) { c.exerciseID = c.scopeID; }},
                                               {"setID", [](C& c) { c.setID = c.exerciseID; }},
                                               {"restDeadline", [](C& c) { c.restDeadline.reset(); }},
                                           });
}

}  // namespace
}  // namespace tarnwell
