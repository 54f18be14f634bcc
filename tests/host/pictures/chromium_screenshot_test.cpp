#include "host/pictures/chromium_screenshot.hpp"
#include "support/files.hpp"
#include "support/temporary_folder.hpp"

#include <signal.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace tarnwell::host {
namespace {

// A stand-in for Chromium: a shell script that does what `body` says; "$shot" is the path that
// --screenshot names.
struct FakeChromium {
    testing::TemporaryFolder folder;
    std::filesystem::path program;

    explicit FakeChromium(const std::string& body) {
        program = folder.write(
            "chromium",
            "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in --screenshot=*) shot=\"${a#--screenshot=}\";; esac; done\n"
            "printf '%s\\n' \"$@\" > \"" +
                (folder.path() / "arguments").string() + "\"\n" + body + "\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    ScreenshotRequest request(const std::filesystem::path& work,
                              std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
        return {program, work, work / "my page.html", 416, 432, 3, timeout};
    }
};

bool processGone(pid_t pid) {
    for (int tries = 0; tries < 200; ++tries) {
        if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
        // Killed and waiting for its new parent to reap it counts as gone.
        const std::string stat = testing::readFile("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t close = stat.rfind(')');
        if (close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'Z') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ChromiumScreenshot, RunsTheProgramWithAnArgumentVectorAndReadsItsPicture) {
    const FakeChromium chromium("printf 'picture bytes' > \"$shot\"");
    const testing::TemporaryFolder work;
    const HostResult<std::string> shot = takeScreenshot(chromium.request(work.path()));
    ASSERT_TRUE(shot) << shot.error().message;
    EXPECT_EQ(*shot, "picture bytes");
    const std::string arguments = testing::readFile(chromium.folder.path() / "arguments");
    for (const std::string& expected :
         {std::string("--headless\n"), std::string("--no-sandbox\n"), std::string("--disable-gpu\n"),
          std::string("--hide-scrollbars\n"), std::string("--default-background-color=00000000\n"),
          std::string("--force-device-scale-factor=3\n"), std::string("--window-size=416,432\n"),
          "--user-data-dir=" + (work.path() / "profile").string() + "\n", std::string("--virtual-time-budget=5000\n"),
          "--screenshot=" + (work.path() / "shot.png").string() + "\n",
          // The page's path is one argument, and a space in it cannot split or change the address.
          "file://" + work.path().string() + "/my%20page.html\n"}) {
        EXPECT_NE(arguments.find(expected), std::string::npos) << expected << " in\n" << arguments;
    }
}

TEST(ChromiumScreenshot, AFailureIsOneLineWithTheEndOfItsLog) {
    const testing::TemporaryFolder work;
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"echo 'first line'; echo 'GPU process exited' >&2; exit 3", "failed with status 3"},
        {"echo 'no screenshot taken'", "wrote no screenshot"},
        {"kill -SEGV $$", "was ended by signal 11"},
    };
    for (const auto& [body, message] : cases) {
        const FakeChromium chromium(body);
        const HostResult<std::string> shot = takeScreenshot(chromium.request(work.path()));
        ASSERT_FALSE(shot) << body;
        EXPECT_NE(shot.error().message.find(message), std::string::npos) << shot.error().message;
        EXPECT_EQ(shot.error().message.find('\n'), std::string::npos) << shot.error().message;
        EXPECT_EQ(shot.error().status, 1);
    }
    const FakeChromium logs("echo 'first line'; echo 'GPU process exited' >&2; exit 3");
    const HostResult<std::string> shot = takeScreenshot(logs.request(work.path()));
    ASSERT_FALSE(shot);
    EXPECT_NE(shot.error().message.find("first line GPU process exited)"), std::string::npos) << shot.error().message;
}

TEST(ChromiumScreenshot, AMissingProgramIsAnError) {
    const testing::TemporaryFolder work;
    ScreenshotRequest request{work.path() / "no-chromium", work.path(), work.path() / "page.html", 10, 10, 1};
    const HostResult<std::string> shot = takeScreenshot(request);
    ASSERT_FALSE(shot);
    EXPECT_NE(shot.error().message.find("cannot run Chromium " + (work.path() / "no-chromium").string()),
              std::string::npos)
        << shot.error().message;
}

TEST(ChromiumScreenshot, StopsAProgramThatRunsTooLongWithItsChildren) {
    const FakeChromium chromium("sleep 30 & echo $! > \"$(dirname \"$0\")/child\"; printf x > \"$shot\"; sleep 30");
    const testing::TemporaryFolder work;
    const auto started = std::chrono::steady_clock::now();
    const HostResult<std::string> shot = takeScreenshot(chromium.request(work.path(), std::chrono::milliseconds(700)));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    ASSERT_FALSE(shot);
    EXPECT_NE(shot.error().message.find("did not finish within 700 ms"), std::string::npos) << shot.error().message;
    const std::string child = testing::readFile(chromium.folder.path() / "child");
    ASSERT_FALSE(child.empty());
    EXPECT_TRUE(processGone(static_cast<pid_t>(std::stol(child))));
}

TEST(ChromiumScreenshot, TheSettingNamesTheProgram) {
    ::setenv("TARNWELL_CHROMIUM", "/opt/chromium/chrome --no-sandbox; rm -rf /", 1);
    EXPECT_EQ(chromiumProgram(), std::filesystem::path("/opt/chromium/chrome --no-sandbox; rm -rf /"));
    ::setenv("TARNWELL_CHROMIUM", "", 1);
    EXPECT_EQ(chromiumProgram(), std::filesystem::path("/usr/bin/chromium"));
    ::unsetenv("TARNWELL_CHROMIUM");
    EXPECT_EQ(chromiumProgram(), std::filesystem::path("/usr/bin/chromium"));
}

}  // namespace
}  // namespace tarnwell::host
