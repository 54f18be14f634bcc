#include "links/workout_url.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

const platform::Identifier editor = *platform::Identifier::parse("9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B");
const platform::Identifier scope = *platform::Identifier::parse("1F6E2D3C-4B5A-4968-8776-655443322110");
const std::string identifiers =
    "&editor=9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B&scope=1F6E2D3C-4B5A-4968-8776-655443322110";

WorkoutActivityState example() {
    WorkoutActivityState state;
    state.ownerID = "owner-5c2e";
    state.editorID = editor;
    state.scopeID = scope;
    state.linkEnvironment = TarnwellLinkEnvironment::release;
    return state;
}

std::string repeated(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

TEST(WorkoutURL, ExamplesAreExact) {
    const std::string release = "tarnwell://workout?owner=owner-5c2e" + identifiers;
    EXPECT_EQ(workoutURL("owner-5c2e", editor, scope, TarnwellLinkEnvironment::release), platform::URL{release});
    EXPECT_EQ(workoutURL("Ann & Bo", editor, scope, TarnwellLinkEnvironment::sandbox),
              platform::URL{"tarnwell-kestrel-sandbox://workout?owner=Ann%20%26%20Bo" + identifiers});
    EXPECT_EQ(workoutURL("a", editor, scope, TarnwellLinkEnvironment::preview),
              platform::URL{"tarnwell-kestrel-preview://workout?owner=a" + identifiers});

    // A state of the release build links to it, and so do the attributes made from the state.
    const WorkoutActivityState state = example();
    EXPECT_EQ(workoutURL(state), platform::URL{release});
    EXPECT_EQ(workoutURL(NativeWorkoutActivityAttributes::from(state)), platform::URL{release});
}

TEST(WorkoutURL, RecordsWithoutALinkEnvironmentLinkToTheSandbox) {
    WorkoutActivityState state = example();
    state.linkEnvironment.reset();
    const platform::URL sandbox{"tarnwell-kestrel-sandbox://workout?owner=owner-5c2e" + identifiers};
    EXPECT_EQ(workoutURL(state), sandbox);
    EXPECT_EQ(workoutURL(NativeWorkoutActivityAttributes::from(state)), sandbox);

    state.ownerID = " \n";
    EXPECT_FALSE(workoutURL(state));
    EXPECT_FALSE(workoutURL(NativeWorkoutActivityAttributes::from(state)));
}

TEST(WorkoutURL, OwnersThatCannotBeLinked) {
    struct Case {
        std::string owner;
        std::optional<std::string> encoded;  // the owner as the URL carries it; none for no URL
    };
    const std::string e = "\xC3\xA9";
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\n", std::nullopt},
        {"\t\xE3\x80\x80\xC2\x85", std::nullopt},  // tab, ideographic space, U+0085
        {" x ", "%20x%20"},
        {"\xE2\x80\x8B", "%E2%80%8B"},  // a zero width space is not white space
        {repeated("a", 512), repeated("a", 512)},
        {repeated("a", 513), std::nullopt},
        {repeated(e, 256), repeated("%C3%A9", 256)},
        {repeated(e, 257), std::nullopt},
        {repeated("a", 511) + " ", repeated("a", 511) + "%20"},
        {repeated("a", 512) + " ", std::nullopt},  // counted before trimming
        {"\xE9t\xE9", std::nullopt},               // Latin-1, not UTF-8
    };
    for (const Case& c : cases) {
        const std::optional<platform::URL> url = workoutURL(c.owner, editor, scope, TarnwellLinkEnvironment::release);
        const std::optional<platform::URL> expected =
            c.encoded ? std::optional(platform::URL{"tarnwell://workout?owner=" + *c.encoded + identifiers})
                      : std::nullopt;
        EXPECT_EQ(url, expected) << c.owner.substr(0, 40) << " (" << c.owner.size() << " bytes)";
    }
}

}  // namespace
}  // namespace tarnwell
