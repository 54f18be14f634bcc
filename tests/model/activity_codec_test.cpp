#include "model/activity_codec.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tarnwell {
namespace {

using platform::DecodeError;
using platform::DecodeReason;

std::string workedExample() {
    return testing::readFile(testing::sourcePath("examples/states/rest-between-sets.json"));
}

constexpr std::string_view minimalState =
    R"({"ownerID":"o","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
    R"("scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110","revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C",)"
    R"("draftFingerprint":"","workoutName":"","startedAt":0,"isLbs":false,"isCompleted":false})";

// The minimal state with `member` (a `"key": value` text) added.
std::string stateWith(std::string_view member) {
    std::string json(minimalState);
    json.insert(json.size() - 1, std::string(",") + std::string(member));
    return json;
}

TEST(ActivityCodec, DecodesTheWorkedExample) {
    const auto decoded = decode<WorkoutActivityState>(workedExample());
    ASSERT_TRUE(decoded) << decoded.error().description();
    const WorkoutActivityState& state = decoded.value();
    EXPECT_EQ(state.ownerID, "owner-5c2e");
    EXPECT_EQ(state.startedAt, platform::Date{760000000});
    EXPECT_FALSE(state.durationOverride);
    EXPECT_EQ(state.linkEnvironment, TarnwellLinkEnvironment::release);
    EXPECT_EQ(state.setsDone, 5);
    EXPECT_EQ(state.setsTotal, 16);
    EXPECT_EQ(state.displayLocaleIdentifier, "en_GB");
    EXPECT_FALSE(state.workoutNameIsFallback);
    ASSERT_TRUE(state.nextSet);
    EXPECT_EQ(state.nextSet->kind, WorkoutActivitySet::Kind::weighted);
    EXPECT_EQ(state.nextSet->displaySource, WorkoutActivitySet::DisplaySource::previous);
    EXPECT_EQ(state.nextSet->entered, WorkoutActivityValues{});
    EXPECT_EQ(state.nextSet->previous, (WorkoutActivityValues{60.0, 8, std::nullopt, std::nullopt}));
    EXPECT_EQ(state.nextSet->target, (WorkoutActivityValues{62.5, 8, std::nullopt, std::nullopt}));
    EXPECT_FALSE(state.nextSet->superset);
    EXPECT_FALSE(state.nextSet->exerciseNameIsFallback);
    ASSERT_TRUE(state.rest);
    EXPECT_EQ(state.rest->deadline, platform::Date{760001290.5});
    EXPECT_EQ(state.rest->totalSeconds, 90);
    EXPECT_FALSE(state.rest->nextSet);
}

TEST(ActivityCodec, EveryExampleAndFixtureReadsBackEqualAfterEncoding) {
    auto files = testing::filesIn("examples/states", ".json");
    const auto fixtures = testing::filesIn("tests/fixtures/states", ".json");
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const auto decoded = decode<WorkoutActivityState>(testing::readFile(file));
        ASSERT_TRUE(decoded) << file << ": " << decoded.error().description();
        const std::optional<std::string> encoded = encode(decoded.value());
        ASSERT_TRUE(encoded) << file;
        const auto again = decode<WorkoutActivityState>(*encoded);
        ASSERT_TRUE(again) << file << ": " << again.error().description();
        EXPECT_EQ(again.value(), decoded.value()) << file;
        EXPECT_EQ(encode(again.value()), encoded) << file;
    }
}

TEST(ActivityCodec, AStateWithoutOptionalsWritesExactlyTheNineRequiredKeys) {
    const auto state = decode<WorkoutActivityState>(minimalState);
    ASSERT_TRUE(state);
    EXPECT_EQ(encode(state.value()),
              R"({"ownerID":"o","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
              R"("scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110","revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C",)"
              R"("draftFingerprint":"","workoutName":"","startedAt":0,"isLbs":false,"isCompleted":false})");
}

TEST(ActivityCodec, EmptyValuesHaveNoMembersAndWriteBackEmpty) {
    const auto values = decode<WorkoutActivityValues>("{}");
    ASSERT_TRUE(values);
    EXPECT_EQ(values.value(), WorkoutActivityValues{});
    EXPECT_EQ(encode(values.value()), "{}");
}

TEST(ActivityCodec, ReadingRulesForSingleMembers) {
    struct Case {
        std::string_view member;
        bool decodes;
    };
    const Case cases[] = {
        {R"("rest":null)", true},
        {R"("linkEnvironment":"tarnwell-kestrel-preview")", true},
        {R"("linkEnvironment":"release")", false},
        {R"("linkEnvironment":"Tarnwell")", false},
        {R"("setsDone":-1)", true},
        {R"("setsDone":2.0)", true},
        {R"("setsDone":2.5)", false},
        {R"("durationOverride":-3.25)", true},
        {R"("workoutNameIsFallback":null)", true},
        {R"("workoutNameIsFallback":0)", false},
        {R"("displayLocaleIdentifier":7)", false},
        {R"("somethingNew":{"any":[1,2,3]})", true},
        {R"("startedAt":-86400.5)", true},
        {R"("startedAt":1e400)", false},
        {R"("durationOverride":-1e400)", false},
        {R"("durationOverride":1e-400)", true},
        {R"("setsDone":99999999999999999999)", false},
        {R"("setsDone":9223372036854775808)", false},
        {R"("setsTotal":1e19)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode<WorkoutActivityState>(stateWith(c.member)).ok(), c.decodes) << c.member;
    }
    const auto preview = decode<WorkoutActivityState>(stateWith(R"("linkEnvironment":"tarnwell-kestrel-preview")"));
    EXPECT_EQ(preview.value().linkEnvironment, TarnwellLinkEnvironment::preview);
    EXPECT_EQ(decode<WorkoutActivityState>(stateWith(R"("setsDone":-1)")).value().setsDone, -1);
}

TEST(ActivityCodec, FailuresNameTheKeyPathAndReason) {
    const std::string example = workedExample();
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string json = example;
        const auto at = json.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return json.replace(at, from.size(), to);
    };
    const std::pair<std::string, DecodeError> cases[] = {
        {replaced(R"("isLbs": false,)", ""), {"isLbs", DecodeReason::missing}},
        {replaced(R"("isLbs": false)", R"("isLbs": null)"), {"isLbs", DecodeReason::null}},
        {replaced(R"("isLbs": false)", R"("isLbs": "false")"), {"isLbs", DecodeReason::expectedBoolean}},
        {replaced(R"("kind": "weighted")", R"("kind": "Weighted")"), {"nextSet.kind", DecodeReason::unknownValue}},
        {replaced(R"("ordinal": 2)", R"("ordinal": 2.5)"), {"nextSet.ordinal", DecodeReason::notWholeNumber}},
        {replaced(R"("previous": {"weight": 60, "reps": 8})", R"("previous": {"weight": 60, "reps": "8"})"),
         {"nextSet.previous.reps", DecodeReason::expectedNumber}},
        {replaced(R"("entered": {},)", ""), {"nextSet.entered", DecodeReason::missing}},
        {replaced(R"("totalSeconds": 90)", R"("totalSeconds": null)"), {"rest.totalSeconds", DecodeReason::null}},
        {replaced(R"("editorID": "9B1E4F2A)", R"("editorID": "{9B1E4F2A)"), {"editorID", DecodeReason::notIdentifier}},
        {replaced(R"("deadline": 760001290.5)", R"("deadline": "soon")"),
         {"rest.deadline", DecodeReason::expectedNumber}},
        {replaced(R"("rest": {)", R"("rest": 5, "ignored": {)"), {"rest", DecodeReason::expectedObject}},
    };
    for (const auto& [json, expected] : cases) {
        const auto decoded = decode<WorkoutActivityState>(json);
        ASSERT_FALSE(decoded) << expected.path;
        EXPECT_EQ(decoded.error(), expected) << decoded.error().description();
    }
}

std::string everyOptional() {
    return testing::readFile(testing::sourcePath("tests/fixtures/states/every-optional.json"));
}

// `text` with the first `from` after `after` replaced by `to`.
std::string replacedAfter(std::string text, std::string_view after, std::string_view from, std::string_view to) {
    const auto at = text.find(from, text.find(after));
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Whole numbers beyond 64 bits, as JavaScript writes 1e20 and up.
constexpr std::string_view bigWholeNumbers[] = {"100000000000000000000", "18446744073709551616",
                                                "-100000000000000000000", "-9223372036854775809"};

TEST(ActivityCodec, WholeNumbersBeyondSixtyFourBitsReadInEveryDoubleField) {
    struct Field {
        std::string_view after;
        std::string_view from;
        double (*value)(const WorkoutActivityState&);
    };
    const Field fields[] = {
        {"", R"("startedAt": -12.75)",
         [](const WorkoutActivityState& s) { return s.startedAt.secondsSinceReferenceDate; }},
        {"", R"("durationOverride": 0.125)", [](const WorkoutActivityState& s) { return *s.durationOverride; }},
        {"entered", R"("weight": 0)", [](const WorkoutActivityState& s) { return *s.nextSet->entered.weight; }},
        {"entered", R"("timeSeconds": 75.5)",
         [](const WorkoutActivityState& s) { return *s.nextSet->entered.timeSeconds; }},
        {"entered", R"("distance": 1.25)", [](const WorkoutActivityState& s) { return *s.nextSet->entered.distance; }},
        {"previous", R"("timeSeconds": 60)",
         [](const WorkoutActivityState& s) { return *s.nextSet->previous.timeSeconds; }},
        {"target", R"("distance": 1.5)", [](const WorkoutActivityState& s) { return *s.nextSet->target->distance; }},
        {"rest", R"("deadline": 1e9)",
         [](const WorkoutActivityState& s) { return s.rest->deadline.secondsSinceReferenceDate; }},
    };
    for (const Field& field : fields) {
        for (const std::string_view number : bigWholeNumbers) {
            const std::string member(field.from.substr(0, field.from.find(':') + 2));
            const auto state = decode<WorkoutActivityState>(
                replacedAfter(everyOptional(), field.after, field.from, member + std::string(number)));
            ASSERT_TRUE(state) << field.from << " " << number << ": " << state.error().description();
            EXPECT_EQ(field.value(state.value()), std::strtod(std::string(number).c_str(), nullptr)) << field.from;
        }
    }
}

TEST(ActivityCodec, WholeNumbersBeyondSixtyFourBitsFailIntegerFieldsByTheirKeyPath) {
    struct Field {
        std::string_view after;
        std::string_view from;
        std::string_view path;
    };
    const Field fields[] = {
        {"", R"("setsDone": 11)", "setsDone"},
        {"", R"("setsTotal": 12)", "setsTotal"},
        {"", R"("ordinal": 3)", "nextSet.ordinal"},
        {"", R"("totalSets": 3)", "nextSet.totalSets"},
        {"entered", R"("reps": 0)", "nextSet.entered.reps"},
        {"superset", R"("round": 1)", "nextSet.superset.round"},
        {"superset", R"("rounds": 4)", "nextSet.superset.rounds"},
        {"rest", R"("totalSeconds": 120)", "rest.totalSeconds"},
        {"rest", R"("reps": 12)", "rest.nextSet.previous.reps"},
    };
    for (const Field& field : fields) {
        for (const std::string_view number : bigWholeNumbers) {
            const std::string member(field.from.substr(0, field.from.find(':') + 2));
            const auto state = decode<WorkoutActivityState>(
                replacedAfter(everyOptional(), field.after, field.from, member + std::string(number)));
            ASSERT_FALSE(state) << field.from << " " << number;
            EXPECT_EQ(state.error(), (DecodeError{std::string(field.path), DecodeReason::notWholeNumber}))
                << state.error().description();
        }
    }
    const auto setsDone = decode<WorkoutActivityState>(stateWith(R"("setsDone":100000000000000000000)"));
    EXPECT_EQ(setsDone.error().description(), "setsDone: unreadable: not a whole number in the signed 64-bit range");
}

TEST(ActivityCodec, WholeNumbersBeyondSixtyFourBitsUnderUnknownKeysAreIgnored) {
    for (const std::string_view number : bigWholeNumbers) {
        const std::string member = std::string(R"("future":)") + std::string(number);
        const std::string nested = std::string(R"("future":{"list":[)") + std::string(number) + "]}";
        EXPECT_TRUE(decode<WorkoutActivityState>(stateWith(member))) << number;
        EXPECT_TRUE(decode<WorkoutActivityState>(replacedAfter(everyOptional(), "entered", "{", "{" + member + ",")))
            << number;
        EXPECT_TRUE(decode<WorkoutActivityState>(replacedAfter(everyOptional(), "rest", "{", "{" + nested + ",")))
            << number;
        EXPECT_TRUE(decode<NativeWorkoutActivityAttributes>(stateWith(member))) << number;
    }
}

TEST(ActivityCodec, IdentifiersReadInLowerCaseAndWriteInUpperCase) {
    std::string json(minimalState);
    json.replace(json.find("9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B"), 36, "9b1e4f2a-6c3d-4e7f-8a1b-2c3d4e5f6a7b");
    const auto state = decode<WorkoutActivityState>(json);
    ASSERT_TRUE(state);
    EXPECT_EQ(encode(state.value()), std::string(minimalState));
}

TEST(ActivityCodec, ARecordWithANonFiniteDoubleDoesNotEncode) {
    WorkoutActivityState state = decode<WorkoutActivityState>(minimalState).value();
    EXPECT_TRUE(encode(state));
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        WorkoutActivityState withOverride = state;
        withOverride.durationOverride = bad;
        EXPECT_FALSE(encode(withOverride));
        WorkoutActivityState withStart = state;
        withStart.startedAt = platform::Date{bad};
        EXPECT_FALSE(encode(withStart));
        WorkoutActivityValues values;
        values.distance = bad;
        EXPECT_FALSE(encode(values));
    }
}

TEST(ActivityCodec, AttributesReadAndWriteTheirFourMembers) {
    const auto attributes = decode<NativeWorkoutActivityAttributes>(workedExample());
    ASSERT_TRUE(attributes);
    EXPECT_EQ(encode(attributes.value()),
              R"({"ownerID":"owner-5c2e","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
              R"("scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110","linkEnvironment":"tarnwell"})");
    const auto fromState = NativeWorkoutActivityAttributes::from(decode<WorkoutActivityState>(minimalState).value());
    EXPECT_EQ(fromState.ownerID, "o");
    EXPECT_FALSE(fromState.linkEnvironment);
    EXPECT_EQ(decode<NativeWorkoutActivityAttributes>(R"({"ownerID":"o"})").error(),
              (DecodeError{"editorID", DecodeReason::missing}));
}

}  // namespace
}  // namespace tarnwell
