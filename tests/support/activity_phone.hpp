#pragma once

#include "model/activity_codec.hpp"
#include "model/activity_state.hpp"
#include "support/extension_folders.hpp"
#include "support/files.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell::testing {

// A phone that shows the Live Activity: a bundle with the shipped tables and an Info.plist that
// names the application group, a container whose accent file a test can rewrite, the phone's
// locale and the time.
struct ActivityPhone : ExtensionFolders {
    explicit ActivityPhone(std::string locale = "en", double now = 760001250) {
        for (const auto& entry : std::filesystem::directory_iterator(sourcePath("src/text/resources"))) {
            std::filesystem::copy(entry.path(), environment.mainBundlePath / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        environment.localeIdentifier = std::move(locale);
        environment.now = platform::Date{now};
    }

    void setAccent(std::string_view name) const { writeShared("Accent.txt", name); }
    void setNow(double seconds) { environment.now = platform::Date{seconds}; }
};

// One of the example states of examples/states/, by name ("rest-between-sets").
inline WorkoutActivityState exampleState(const std::string& name) {
    return decode<WorkoutActivityState>(readFile(sourcePath("examples/states/" + name + ".json"))).value();
}

// A rest of `totalSeconds` planned seconds of the squat that ends at `deadline`.
inline WorkoutActivityRest restEnding(double deadline, std::int64_t totalSeconds) {
    WorkoutActivityRest rest;
    rest.exerciseName = "Squat";
    rest.totalSeconds = totalSeconds;
    rest.deadline = platform::Date{deadline};
    return rest;
}

}  // namespace tarnwell::testing
