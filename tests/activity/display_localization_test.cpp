#include "activity/display_localization.hpp"
#include "support/activity_phone.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarnwell {
namespace {

using testing::exampleState;

WorkoutActivityState inLocale(std::optional<std::string> identifier) {
    WorkoutActivityState state = exampleState("rest-between-sets");
    state.displayLocaleIdentifier = std::move(identifier);
    return state;
}

// One thread asks in turn for other display locales, phone locales and bundles, and back: each
// answer is the one made afresh for that question.
TEST(DisplayLocalization, EachQuestionGetsItsOwnAnswerWhateverWasAskedBefore) {
    testing::ActivityPhone english("en");
    testing::ActivityPhone other("fr_FR");
    // Without English or the display language the main bundle's own language, which the phone's
    // locale chooses, is the one searched.
    testing::ActivityPhone germanOrFrench("de_DE");
    std::filesystem::remove_all(germanOrFrench.environment.mainBundlePath / "en.lproj");
    std::filesystem::remove_all(germanOrFrench.environment.mainBundlePath / "es.lproj");
    testing::ActivityPhone frenchOrGerman("fr_FR");
    frenchOrGerman.environment.mainBundlePath = germanOrFrench.environment.mainBundlePath;

    const struct {
        std::optional<std::string> display;
        const testing::ActivityPhone& phone;
        std::string resting;
    } cases[] = {
        {std::nullopt, english, "Resting"},
        {"de_DE", english, "Pause läuft"},
        {"de_DE", english, "Pause läuft"},
        {"fr_FR", english, "Repos en cours"},
        {"fr_FR", other, "Repos en cours"},
        {std::nullopt, other, "Resting"},
        {"es", germanOrFrench, "Pause läuft"},
        {"es", frenchOrGerman, "Repos en cours"},
        {"es", germanOrFrench, "Pause läuft"},
        {"es_ES", english, "Descansando"},
        {"ja", english, "Resting"},
        {std::nullopt, english, "Resting"},
    };
    for (const auto& [display, phone, resting] : cases) {
        const WorkoutActivityState state = inLocale(display);
        const CapturedOutputLocalization asked = displayLocalization(state, phone.environment);
        const CapturedOutputLocalization afresh(
            display.value_or("en"), platform::Bundle::main(phone.environment.mainBundlePath,
                                                           platform::Locale(phone.environment.localeIdentifier)));
        const std::string where = display.value_or("none") + " on a " + phone.environment.localeIdentifier + " phone";
        EXPECT_EQ(asked.localized(captured::resting), resting) << where;
        EXPECT_EQ(asked.localized(captured::resting), afresh.localized(captured::resting)) << where;
        EXPECT_EQ(asked.localeIdentifier, afresh.localeIdentifier) << where;
        EXPECT_EQ(asked.localizedBundle.path(), afresh.localizedBundle.path()) << where;
        EXPECT_EQ(asked.englishBundle.has_value(), afresh.englishBundle.has_value()) << where;
        EXPECT_EQ(asked.numberText(1, 82.5), afresh.numberText(1, 82.5)) << where;
    }
}

// A bundle folder that is not there yet is looked for again at the next question.
TEST(DisplayLocalization, ABundleThatAppearsLaterIsFound) {
    testing::ActivityPhone phone("en");
    platform::Environment missing = phone.environment;
    missing.mainBundlePath = phone.folder.path() / "later";
    const WorkoutActivityState german = inLocale("de_DE");
    EXPECT_EQ(displayLocalization(german, missing).localized(captured::resting), "Resting");
    EXPECT_EQ(displayLocalization(german, missing).localized(captured::resting), "Resting");
    std::filesystem::copy(phone.environment.mainBundlePath, missing.mainBundlePath,
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ(displayLocalization(german, missing).localized(captured::resting), "Pause läuft");
}

}  // namespace
}  // namespace tarnwell
