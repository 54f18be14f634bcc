#include "host/phone/host_environment.hpp"
#include "support/extension_folders.hpp"
#include "support/host_run.hpp"

#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

using testing::runHost;

const std::string exampleContainers = tarnwell::testing::sourcePath("examples/containers").string();

TEST(TodayCommand, TimelineOfTheExampleContainer) {
    const auto outcome = runHost({"--containers", exampleContainers, "--now", "2026-01-05T10:00:00Z", "--time-zone",
                                  "UTC", "today", "timeline"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Now, then midnight of each later day of the week, then the day after the last one.
    for (const std::string_view fragment :
         {R"({"entries":[{"date":1767607200,"day":{"date":1767571200,"kind":"workout")",
          R"({"date":1767657600,"day":{"date":1767657600,"kind":"rest")",
          R"({"date":1768089600,"day":null,"openURL":"tarnwell://today","view":{"kind":"zstack")",
          R"("policy":"never"})"}) {
        EXPECT_NE(outcome.out.find(fragment), std::string::npos) << fragment;
    }
}

TEST(TodayCommand, PreviewSnapshotShowsTheSampleAndPlaceholderNeedsNoFile) {
    const tarnwell::testing::ExtensionFolders noFile;
    for (const std::vector<std::string>& request :
         std::vector<std::vector<std::string>>{{"snapshot", "--preview"}, {"placeholder"}}) {
        std::vector<std::string> arguments = {"--bundle", noFile.environment.mainBundlePath.string(), "--containers",
                                              (noFile.folder.path() / "containers").string(), "today"};
        arguments.insert(arguments.end(), request.begin(), request.end());
        const auto outcome = runHost(arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(outcome.out.find(R"("title":"Upper body")"), std::string::npos) << request[0];
    }
    const auto withoutFile = runHost({"--bundle", noFile.environment.mainBundlePath.string(), "--containers",
                                      (noFile.folder.path() / "containers").string(), "today", "snapshot"});
    EXPECT_NE(withoutFile.out.find(R"("day":null,"openURL":null)"), std::string::npos);
}

TEST(TodayCommand, DemoContainerWritesAValidWeekAroundToday) {
    const tarnwell::testing::ExtensionFolders folders;
    const std::string root = (folders.folder.path() / "demo").string();
    const auto written =
        runHost({"--bundle", folders.environment.mainBundlePath.string(), "--now", "2026-03-28T09:00:00+01:00",
                 "--time-zone", "Europe/Berlin", "today", "demo-container", root});
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string snapshot = root + "/group.com.tarnwell.app/TarnwellNative/TodayWidget.json";
    EXPECT_EQ(runHost({"validate", "snapshot", snapshot}).out, "ok\n");
    // Today's workout starts at local midnight, 28 March 00:00 +01:00.
    EXPECT_NE(tarnwell::testing::readFile(snapshot).find(R"({"date":1774652400,"kind":"workout")"), std::string::npos);
}

TEST(TodayCommand, RefusesUnknownZonesAndRequests) {
    EXPECT_EQ(runHost({"--time-zone", "Mars/Olympus", "today", "timeline"}).status, 2);
    EXPECT_EQ(runHost({"today", "tomorrow"}).status, 2);
    EXPECT_EQ(runHost({"today", "timeline", "--family", "large"}).status, 2);
    EXPECT_EQ(runHost({"today", "demo-container"}).status, 2);
}

TEST(HostEnvironment, LocaleFromPOSIXSettings) {
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {nullptr, nullptr, "en"},   {"", "de_DE.UTF-8", "de_DE"}, {"fr_FR.UTF-8@euro", "de_DE", "fr_FR"},
        {"C", "de_DE.UTF-8", "en"}, {"POSIX", nullptr, "en"},     {nullptr, "es", "es"},
        {"C.UTF-8", nullptr, "en"},
    };
    for (const auto& [lcAll, lang, expected] : cases) EXPECT_EQ(localeFromPOSIX(lcAll, lang), expected);
}

}  // namespace
}  // namespace tarnwell::host
