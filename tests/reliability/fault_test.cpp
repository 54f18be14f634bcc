// Damage to the bundle, the container and the two shared files: each ends in both fallbacks, the
// Today widget's one entry without a day and the green accent. Damage that touches one file only
// is tested beside its reader (tests/today/, tests/shell/).

#include "container/shared_container.hpp"
#include "support/extension_folders.hpp"
#include "today/today_provider.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarnwell {
namespace {

using testing::ExtensionFolders;

// 2026-01-05T10:00:00Z, the day the snapshot plans.
const platform::Date now = platform::Date::fromUnixSeconds(1767607200);

// A valid snapshot with today's workout and a gold accent, before any damage.
struct SharedFiles : ExtensionFolders {
    SharedFiles() {
        writeShared("TodayWidget.json",
                    R"({"days":[{"date":1767571200,"kind":"workout","eyebrow":"WEEK 2 OF 8","title":"Upper body",)"
                    R"("detail":"","shortDetail":"","photo":"chalk","weekDone":1,"weekTotal":3}]})");
        writeShared("Accent.txt", "gold");
        environment.now = now;
    }
    std::filesystem::path infoPlist() const { return environment.mainBundlePath / "Info.plist"; }
    std::filesystem::path container() const { return sharedFolder().parent_path(); }
};

void replaceWithFolder(const std::filesystem::path& file) {
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
}

void replaceWithFIFO(const std::filesystem::path& file) {
    std::filesystem::remove_all(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

TEST(SharedFileFaults, EachEndsInTheEmptySnapshotAndTheGreenAccent) {
    const std::vector<std::pair<std::string, std::function<void(const SharedFiles&)>>> faults = {
        {"no Info.plist", [](const auto& f) { std::filesystem::remove(f.infoPlist()); }},
        {"a folder for Info.plist", [](const auto& f) { replaceWithFolder(f.infoPlist()); }},
        {"a FIFO for Info.plist", [](const auto& f) { replaceWithFIFO(f.infoPlist()); }},
        {"no container", [](const auto& f) { std::filesystem::remove_all(f.container()); }},
        {"no shared folder", [](const auto& f) { std::filesystem::remove_all(f.sharedFolder()); }},
        {"a file for the shared folder",
         [](const auto& f) {
             std::filesystem::remove_all(f.sharedFolder());
             f.folder.write("containers/" + std::string(f.group) + "/TarnwellNative", "gold");
         }},
        {"folders for the files",
         [](const auto& f) {
             replaceWithFolder(f.sharedFolder() / "TodayWidget.json");
             replaceWithFolder(f.sharedFolder() / "Accent.txt");
         }},
        // Zeros, sparse on disk but read whole.
        {"100 MB files",
         [](const auto& f) {
             std::filesystem::resize_file(f.sharedFolder() / "TodayWidget.json", 100 << 20);
             std::filesystem::resize_file(f.sharedFolder() / "Accent.txt", 100 << 20);
         }},
    };
    const platform::Timeline<TodayEntry> emptyTimeline{{TodayEntry{now, std::nullopt, std::nullopt}},
                                                       platform::TimelineReloadPolicy::never};
    {
        const SharedFiles undamaged;
        ASSERT_EQ(TodayProvider().timeline(undamaged.environment).entries.front().day->title, "Upper body");
        ASSERT_EQ(accentName(undamaged.environment), "gold");
    }
    for (const auto& [name, damage] : faults) {
        const SharedFiles files;
        damage(files);
        const auto timeline = TodayProvider().timeline(files.environment);
        EXPECT_EQ(timeline.entries, emptyTimeline.entries) << name;
        EXPECT_EQ(timeline.policy, emptyTimeline.policy) << name;
        EXPECT_EQ(accentName(files.environment), "green") << name;
    }
}

}  // namespace
}  // namespace tarnwell
