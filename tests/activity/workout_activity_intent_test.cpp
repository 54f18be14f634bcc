/*
 * Checks the intent that a button carries: a command is encoded into a payload string, and
 * perform() later decodes that string and reports the outcome. An accepted command yields
 * Error::unavailable, whose message sends the user to the application, while anything unreadable
 * or too long yields Error::invalidCommand. So unavailable is the passing result in these tests.
 * The texts shown to the user are looked up through an environment that names a bundle path and a
 * locale.
 */
#include "activity/workout_activity_intent.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwell {
namespace {

using Error = WorkoutActivityIntentError;

// Keys stand in alphabetical order with no white space, and identifiers are in upper case. The
// comparison is byte for byte, so a change in key order or number format fails it.
constexpr std::string_view workedExamplePayload =
    R"({"action":"skipRest","draftFingerprint":"rev-17","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
    R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e","restDeadline":760001290.5,)"
    R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})";

// The skip-rest command of the example state, 40.5 seconds before its rest ends.
WorkoutActivityCommand workedExample() {
    const auto state =
        decode<WorkoutActivityState>(testing::readFile(testing::sourcePath("examples/states/rest-between-sets.json")));
    // The time passed in lies before the deadline: 760001290.5 - 760001250 = 40.5 seconds.
    return command(state.value(), WorkoutActivityAction::skipRest, platform::Date{760001250}).value();
}

TarnwellWorkoutActivityIntent withPayload(std::string payload) {
    TarnwellWorkoutActivityIntent intent;
    intent.payload = std::move(payload);
    return intent;
}

// The worked example with its owner grown until the payload is `bytes` long.
std::string payloadOfLength(std::size_t bytes) {
    WorkoutActivityCommand command = workedExample();
    // With the owner emptied, the payload size is the fixed part. Each 'x' then adds exactly one
    // byte, since it needs no escaping in JSON, so bytes - base of them reach the target. The
    // target must not be below the fixed part, because the subtraction is unsigned.
    command.ownerID.clear();
    const std::size_t base = TarnwellWorkoutActivityIntent(command).payload.size();
    command.ownerID.assign(bytes - base, 'x');
    return TarnwellWorkoutActivityIntent(command).payload;
}

platform::Environment phone(std::string locale) {
    platform::Environment environment;
    // Points at the text resources in the source tree, so the translations are found without an
    // installed application.
    environment.mainBundlePath = testing::sourcePath("src/text/resources");
    environment.localeIdentifier = std::move(locale);
    return environment;
}

TEST(WorkoutActivityIntent, PayloadIsTheCommandsCompactSortedJSON) {
    EXPECT_EQ(TarnwellWorkoutActivityIntent(workedExample()).payload, workedExamplePayload);

    // An equal command that came another way (lower-case identifiers in its JSON) gives the same bytes.
    std::string lowerCase(workedExamplePayload);
    // An identifier is 36 characters long. Only the editor's is lowered, which is enough to show
    // that the output's case does not come from the input text.
    lowerCase.replace(lowerCase.find("9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B"), 36,
                      "9b1e4f2a-6c3d-4e7f-8a1b-2c3d4e5f6a7b");
    const WorkoutActivityCommand decoded = decode<WorkoutActivityCommand>(lowerCase).value();
    ASSERT_EQ(decoded, workedExample());
    EXPECT_EQ(TarnwellWorkoutActivityIntent(decoded).payload, workedExamplePayload);

    EXPECT_EQ(TarnwellWorkoutActivityIntent().payload, "");
}

TEST(WorkoutActivityIntent, ACommandThatJSONCannotHoldGivesAnEmptyPayload) {
    WorkoutActivityCommand command = workedExample();
    // JSON has no way to write infinity, so there is nothing to encode. The constructor still
    // returns an intent, and its empty payload is refused by perform() like other text that is not
    // a command.
    command.restDeadline = platform::Date{std::numeric_limits<double>::infinity()};
    const TarnwellWorkoutActivityIntent intent(command);
    EXPECT_EQ(intent.payload, "");
    EXPECT_EQ(intent.perform(), Error::invalidCommand);
}

TEST(WorkoutActivityIntent, PerformSendsEveryValidCommandToTheApplication) {
    // Looping over allCases() means that an action added to the enumeration later is tested here
    // too.
    for (const WorkoutActivityAction action : platform::allCases<WorkoutActivityAction>()) {
        WorkoutActivityCommand command = workedExample();
        command.action = action;
        EXPECT_EQ(TarnwellWorkoutActivityIntent(command).perform(), Error::unavailable) << platform::rawValue(action);
    }
    // Neither optional member is needed, and keys the command does not know are ignored.
    EXPECT_EQ(withPayload(R"({"action":"completeSet","draftFingerprint":"","ownerID":"",)"
                          R"("editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
                          R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B",)"
                          R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C",)"
                          R"("scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110","amount":15})")
                  .perform(),
              Error::unavailable);
}

TEST(WorkoutActivityIntent, PerformRefusesWhatIsNotACommand) {
    // A complete command followed by a zero byte. It must be refused, so the payload has to be
    // read by its length and not up to the first zero.
    std::string nul(workedExamplePayload);
    nul.push_back('\0');
    std::string notUTF8(workedExamplePayload);
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte. The JSON around
    // it stays well formed, so only the encoding is wrong.
    notUTF8.replace(notUTF8.find("owner-5c2e"), 10, "owner-\xC3\x28");
    std::string skip(workedExamplePayload);
    skip.replace(skip.find("skipRest"), 8, "skip");
    for (const std::string& payload : {std::string(), std::string("{"), std::string("[]"), std::string("null"),
                                       std::string(" "), nul, notUTF8, skip}) {
        EXPECT_EQ(withPayload(payload).perform(), Error::invalidCommand) << payload;
    }
    // Each required member, left out.
    for (const std::string_view key :
         {"action", "draftFingerprint", "editorID", "exerciseID", "ownerID", "revisionID", "scopeID"}) {
        std::string payload(workedExamplePayload);
        // Renames the key to "x" instead of cutting the member out, which keeps the JSON valid.
        // Unknown keys are ignored, so the member simply counts as absent. The 2 covers the quotes
        // around the key.
        payload.replace(payload.find('"' + std::string(key) + '"'), key.size() + 2, "\"x\"");
        EXPECT_EQ(withPayload(payload).perform(), Error::invalidCommand) << key;
    }
}

TEST(WorkoutActivityIntent, PerformReadsAtMost8192Bytes) {
    const std::string longest = payloadOfLength(8192);
    ASSERT_EQ(longest.size(), 8192u);
    EXPECT_EQ(withPayload(longest).perform(), Error::unavailable);

    const std::string tooLong = payloadOfLength(8193);
    ASSERT_EQ(tooLong.size(), 8193u);
    // Shows that the longer payload is still a decodable command, so the refusal on the next line
    // can only come from its length.
    ASSERT_TRUE(decode<WorkoutActivityCommand>(tooLong));
    EXPECT_EQ(withPayload(tooLong).perform(), Error::invalidCommand);

    // The limit counts bytes: an owner of 3,000 three-byte characters is 9,000 of them.
    WorkoutActivityCommand euros = workedExample();
    euros.ownerID.clear();
    for (int count = 0; count < 3000; ++count) euros.ownerID += "€";
    EXPECT_EQ(TarnwellWorkoutActivityIntent(euros).perform(), Error::invalidCommand);
}

TEST(WorkoutActivityIntent, ErrorMessagesFollowThePhonesLocale) {
    struct Case {
        std::string locale;
        Error error;
        std::string message;
    };
    const Case cases[] = {
        {"en", Error::unavailable, "Open this workout in Tarnwell to continue."},
        {"en", Error::invalidCommand, "This workout control is no longer available. Open Tarnwell to refresh it."},
        {"de_DE", Error::unavailable, "Öffne dieses Training in Tarnwell, um weiterzumachen."},
        {"de", Error::invalidCommand,
         "Diese Trainingssteuerung ist nicht mehr verfügbar. Öffne Tarnwell, um sie zu aktualisieren."},
        {"it", Error::unavailable, "Open this workout in Tarnwell to continue."},
    };
    for (const Case& c : cases) {
        // German applies to both "de" and "de_DE", while "it" falls back to English.
        EXPECT_EQ(errorDescription(c.error, phone(c.locale)), c.message) << c.locale;
    }
    // Without any table the English text is still there.
    platform::Environment noBundle = phone("de");
    noBundle.mainBundlePath /= "missing";
    EXPECT_EQ(errorDescription(Error::invalidCommand, noBundle),
              "This workout control is no longer available. Open Tarnwell to refresh it.");
}

TEST(WorkoutActivityIntent, TitlesComeFromCapturedOutputsAndTheTitleIsMadeOnce) {
    // The payload title follows the locale of each call, but title() keeps the text of its first
    // call: asked in English after German, it still answers in German. The order of these lines
    // therefore matters, and a test that called title() earlier in the same process with another
    // locale would make them fail.
    EXPECT_EQ(TarnwellWorkoutActivityIntent::payloadTitle(phone("fr")), "Commande de séance enregistrée");
    EXPECT_EQ(TarnwellWorkoutActivityIntent::payloadTitle(phone("en")), "Captured workout command");
    EXPECT_EQ(TarnwellWorkoutActivityIntent::title(phone("de")), "Training aktualisieren");
    EXPECT_EQ(TarnwellWorkoutActivityIntent::title(phone("en")), "Training aktualisieren");
}

}  // namespace
}  // namespace tarnwell
