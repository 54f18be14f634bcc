/*
 * Runs the host program's render command through runHost and checks its exit status, its error
 * text and the page it draws. The page is read from standard output, or from a file in a temporary
 * folder when the run is given --output. Fragments are searched for instead of whole pages being
 * compared, so the markup around them may change freely. Status 2 stands for arguments the command
 * refuses, status 1 for a run that fails although its arguments are well formed. Tests that look
 * for times pin the moment, the time zone or both.
 */
#include "support/files.hpp"
#include "support/host_run.hpp"
#include "support/temporary_folder.hpp"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell::host {
namespace {

using testing::runHost;

// Set during static initialisation, before main runs, so sourcePath must not depend on anything a
// fixture or main sets up.
const std::string exampleContainers = testing::sourcePath("examples/containers").string();

TEST(RenderCommand, TodayTimelineAsAPageThatStandsAlone) {
    const testing::TemporaryFolder folder;
    const std::string output = (folder.path() / "today.html").string();
    const auto outcome =
        runHost({"--containers", exampleContainers, "--now", "2026-01-05T10:00:00Z", "--time-zone", "UTC", "render",
                 "today", "timeline", "--family", "small", "--format", "html", "--output", output});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // With --output the page is in the file, not in outcome.out. The status is asserted first,
    // because a failed run may leave no file to read.
    const std::string page = testing::readFile(output);
    // data-now counts seconds from the start of 2001 in UTC: 2026-01-05T10:00:00Z is 9135 days and
    // ten hours later, and 9135 * 86400 + 36000 = 789300000. The readable date beside it depends
    // on --time-zone UTC.
    for (const std::string_view fragment :
         {"<!DOCTYPE html>", R"(data-now="789300000")", "Mon 5 Jan 2026, 10:00:00 (UTC)", "Upper body A", "Rest day",
          R"(data-presentation="small-widget")", "src=\"data:image/png;base64,iVBORw0KGgo", "@font-face", "<script>"}) {
        EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
    }
    // Only the family asked for, and nothing fetched from elsewhere.
    EXPECT_EQ(page.find(R"(data-presentation="medium-widget")"), std::string::npos);
    // These are the linked forms of what the list above expects inline: pictures as data URIs,
    // fonts and scripts within the page. One of them left in would break the page once it is moved
    // away from its resources.
    EXPECT_EQ(page.find("src=\"bundle/"), std::string::npos);
    EXPECT_EQ(page.find("url(\"fonts/"), std::string::npos);
    EXPECT_EQ(page.find("<script src="), std::string::npos);
    EXPECT_EQ(page.find("<link rel=\"stylesheet\""), std::string::npos);
}

TEST(RenderCommand, ActivityPresentationsWithTheirButtonsAnswered) {
    const std::string state = testing::sourcePath("examples/states/rest-between-sets.json").string();
    // Without --presentation all four presentations come out in one page. The moment is given here
    // as plain seconds, where other tests give an ISO date; --now takes both. At 760001250 the
    // timer shows 0:41, so the rest ends at about 760001291.
    const auto all = runHost({"--now", "760001250", "--locale", "en", "render", "activity", "--state", state});
    ASSERT_EQ(all.status, 0) << all.err;
    for (const std::string_view fragment :
         {R"(data-presentation="lock-screen")", R"(data-presentation="expanded-island")",
          R"(data-presentation="compact-island")", R"(data-presentation="minimal-island")", "UPPER BODY A",
          R"(aria-label="Skip rest")", R"(data-message="Open this workout in Tarnwell to continue.")",
          R"(role="timer" aria-label="Rest remaining")", ">0:41</div>"}) {
        EXPECT_NE(all.out.find(fragment), std::string::npos) << fragment;
    }
    // Asking for one presentation must leave the others out, which the missing lock screen shows.
    const auto minimal =
        runHost({"--now", "760001250", "render", "activity", "--state", state, "--stale", "--presentation", "minimal"});
    ASSERT_EQ(minimal.status, 0) << minimal.err;
    EXPECT_NE(minimal.out.find(R"(aria-label="Workout in progress")"), std::string::npos);
    EXPECT_EQ(minimal.out.find(R"(data-presentation="lock-screen")"), std::string::npos);

    const testing::TemporaryFolder folder;
    // An empty object is valid JSON, so the refusal concerns its content and not its syntax. The
    // message has to name the file; only the end of its path is matched, since the temporary
    // folder's path varies.
    const auto broken = runHost({"render", "activity", "--state", folder.write("broken.json", "{}").string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("broken.json: "), std::string::npos) << broken.err;
}

// Without --now a page shows its content when it is best seen, and says which moment it drew.
TEST(RenderCommand, WithoutAMomentDrawsWhereTheContentIsAndSaysSo) {
    // said is compared with the whole error output, while drawn only has to occur somewhere in the
    // page.
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
        std::string drawn;
    };
    const std::string states = testing::sourcePath("examples/states").string();
    // The notes and data-now name the same moments: 760001245 is 2025-01-31T07:27:25Z, and
    // 760000600 is 07:16:40Z that day, ten minutes after a start at 760000000. The last case looks
    // for the planned workout instead of a number.
    const Case cases[] = {
        {{"render", "activity", "--state", states + "/rest-between-sets.json"},
         "drawn at 2025-01-31T07:27:25Z, during the rest; pass --now to choose\n",
         R"(data-now="760001245")"},
        {{"render", "activity", "--state", states + "/set-without-rest.json"},
         "drawn at 2025-01-31T07:16:40Z, ten minutes into the workout; pass --now to choose\n",
         R"(data-now="760000600")"},
        {{"--containers", exampleContainers, "render", "today", "timeline"},
         "drawn at 2026-01-04T08:00:00Z, at 08:00 on the snapshot's first planned day; pass --now to choose\n",
         "Lower body"},
    };
    for (const Case& each : cases) {
        // Global options come before the render subcommand. The zone must be fixed, or 08:00 on
        // the first planned day would be another moment on a machine outside UTC.
        std::vector<std::string> arguments = {"--time-zone", "UTC"};
        arguments.insert(arguments.end(), each.arguments.begin(), each.arguments.end());
        const auto outcome = runHost(arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // The note goes to the error output even though the run succeeds, so the page on standard
        // output stays clean for redirection.
        EXPECT_EQ(outcome.err, each.said);
        EXPECT_NE(outcome.out.find(each.drawn), std::string::npos) << each.drawn;
    }
    // A moment of the user's is drawn as given, without a word.
    const auto given =
        runHost({"--now", "760001250", "render", "activity", "--state", states + "/rest-between-sets.json"});
    EXPECT_EQ(given.err, "");
    EXPECT_NE(given.out.find(R"(data-now="760001250")"), std::string::npos);
}

TEST(RenderCommand, APlaceholderIsDrawnRedactedAndSaysSo) {
    const auto placeholder = runHost({"--containers", exampleContainers, "--now", "2026-01-05T10:00:00Z", "render",
                                      "today", "placeholder", "--family", "small"});
    ASSERT_EQ(placeholder.status, 0) << placeholder.err;
    EXPECT_NE(placeholder.out.find("Small widget, placeholder (drawn redacted)"), std::string::npos);
    EXPECT_NE(placeholder.out.find(R"(class="device widget redacted")"), std::string::npos);
    // The same command with only the kind changed, so the redaction is shown to come from asking
    // for a placeholder.
    const auto snapshot = runHost({"--containers", exampleContainers, "--now", "2026-01-05T10:00:00Z", "render",
                                   "today", "snapshot", "--family", "small"});
    EXPECT_EQ(snapshot.out.find(R"(class="device widget redacted")"), std::string::npos);
    EXPECT_EQ(snapshot.out.find("(drawn redacted)"), std::string::npos);
}

TEST(RenderCommand, WritesToStandardOutputAndRefusesWhatItCannotDo) {
    const auto toOutput = runHost({"--containers", exampleContainers, "render", "today", "placeholder"});
    EXPECT_EQ(toOutput.status, 0) << toOutput.err;
    EXPECT_NE(toOutput.out.find("Upper body"), std::string::npos);
    // An unknown format and an unknown kind are both argument errors.
    EXPECT_EQ(runHost({"render", "today", "timeline", "--format", "pdf"}).status, 2);
    EXPECT_EQ(runHost({"render", "today", "yesterday"}).status, 2);
    EXPECT_EQ(runHost({"render", "today", "timeline", "--output", "/nonexistent-folder/today.html"}).status, 1);
}

TEST(RenderCommand, APictureGoesToAFileOnlyWhenChromiumDrewOne) {
    const testing::TemporaryFolder folder;
    const std::string state = testing::sourcePath("examples/states/rest-between-sets.json").string();
    // The output file already holds text, so the failing runs below can show that they leave an
    // existing picture alone.
    const std::string output = folder.write("picture.png", "the picture before").string();
    const std::vector<std::string> render = {"--now",   "760001250", "render",   "activity",
                                             "--state", state,       "--format", "png"};
    // Takes its argument by value and puts the common arguments in front, so the extra options end
    // up after --format png.
    const auto with = [&render](std::vector<std::string> more) {
        more.insert(more.begin(), render.begin(), render.end());
        return more;
    };

    const auto toStandardOutput = runHost(render);
    EXPECT_EQ(toStandardOutput.status, 2);
    EXPECT_NE(toStandardOutput.err.find("a PNG picture is written to a file: give --output FILE"), std::string::npos);
    // A dash names standard output, so it is refused just as a missing --output is. The scales 0
    // and 4 below both lie outside the accepted range.
    EXPECT_EQ(runHost(with({"--output", "-"})).status, 2);
    EXPECT_EQ(runHost(with({"--scale", "4", "--output", output})).status, 2);
    EXPECT_EQ(runHost(with({"--scale", "0", "--output", output})).status, 2);

    // The first program does not exist, so it cannot be started. The second is a shell script that
    // finds the --screenshot= argument, writes junk to the path after the equals sign and ends
    // normally, so only a check of the file's content can catch it.
    const struct {
        std::string chromium;
        std::string message;
    } failures[] = {
        {(folder.path() / "no-chromium").string(), "cannot run Chromium"},
        {folder
             .write("garbage", "#!/bin/sh\nfor a; do case $a in --screenshot=*) echo junk > \"${a#*=}\";; esac; done\n")
             .string(),
         "Chromium's screenshot: not a PNG picture"},
    };
    // The script needs execute permission; without it the launch itself would fail and the content
    // check would not be reached.
    std::filesystem::permissions(folder.path() / "garbage", std::filesystem::perms::owner_all);
    // The variable belongs to the whole test process, so it is removed after the loop to keep
    // later tests unaffected. The checks inside are EXPECT, because an ASSERT would return early
    // and skip that removal.
    for (const auto& [chromium, message] : failures) {
        ::setenv("TARNWELL_CHROMIUM", chromium.c_str(), 1);
        const auto failed = runHost(with({"--output", output}));
        EXPECT_EQ(failed.status, 1);
        EXPECT_NE(failed.err.find(message), std::string::npos) << failed.err;
        // The first line feed is also the last character, so the message is a single line. Empty
        // output would pass this comparison too, since both sides would be npos; the message check
        // above rules that out.
        EXPECT_EQ(failed.err.find('\n'), failed.err.size() - 1) << failed.err;
        EXPECT_EQ(testing::readFile(output), "the picture before");
    }
    ::unsetenv("TARNWELL_CHROMIUM");
}

}  // namespace
}  // namespace tarnwell::host
