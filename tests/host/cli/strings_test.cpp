#include "support/files.hpp"
#include "support/temporary_folder.hpp"
#include "support/host_run.hpp"
#include "text/captured_outputs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

using testing::runHost;

const std::string shippedBundle = testing::sourcePath("src/text/resources").string();

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

TEST(Strings, EveryShippedLanguageHasEveryText) {
    for (const std::string language : {"en", "de", "es", "fr"}) {
        const testing::HostOutcome outcome =
            runHost({"strings", "--display-locale", language, "--bundle", shippedBundle});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(count(outcome.out, R"("source":")" + language + "\""), allCapturedOutputs.size()) << outcome.out;
        EXPECT_EQ(count(outcome.out, R"("source":")"), allCapturedOutputs.size());
    }
    // A region takes its language's texts.
    const testing::HostOutcome swiss = runHost({"strings", "--display-locale", "de_CH", "--bundle", shippedBundle});
    EXPECT_EQ(count(swiss.out, R"("source":"de")"), allCapturedOutputs.size());
}

TEST(Strings, ListsTheKeysInTableOrderWithTheirFormats) {
    const testing::HostOutcome outcome = runHost({"--bundle", shippedBundle, "strings"});
    ASSERT_EQ(outcome.status, 0);
    std::size_t at = 0;
    for (const CapturedOutput& text : allCapturedOutputs) {
        const std::string entry = R"({"key":")" + std::string(text.key) + R"(","text":")" +
                                  std::string(text.defaultFormat) + R"(","source":"en"})";
        const std::size_t found = outcome.out.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry;
        at = found + entry.size();
    }
    EXPECT_EQ(outcome.out.front(), '[');
    EXPECT_EQ(outcome.out.substr(at), "]\n");
}

TEST(Strings, SaysWhereEachTextCameFrom) {
    const testing::TemporaryFolder folder;
    testing::writeFile(folder.path() / "en.lproj" / "CapturedOutputs.strings",
                       R"("captured.set" = "EN"; "captured.round" = "EN round";)");
    testing::writeFile(folder.path() / "de.lproj" / "CapturedOutputs.strings", R"("captured.set" = "Satz \"%lld\"";)");
    const testing::HostOutcome german =
        runHost({"strings", "--bundle", folder.path().string(), "--display-locale", "de"});
    ASSERT_EQ(german.status, 0);
    const std::string start = R"([{"key":"captured.hoursMinutes","text":"%lldh %lldm","source":"default"},)"
                              R"({"key":"captured.set","text":"Satz \"%lld\"","source":"de"},)"
                              R"({"key":"captured.round","text":"EN round","source":"en"},)"
                              R"({"key":"captured.weighted")";
    EXPECT_EQ(german.out.substr(0, start.size()), start);

    const testing::TemporaryFolder bare;
    testing::writeFile(bare.path() / "CapturedOutputs.strings", R"("captured.set" = "main";)");
    const testing::HostOutcome main = runHost({"strings", "--bundle", bare.path().string()});
    EXPECT_EQ(count(main.out, R"({"key":"captured.set","text":"main","source":"main"})"), 1u);
    EXPECT_EQ(count(main.out, R"("source":"default")"), allCapturedOutputs.size() - 1);
}

TEST(Strings, AMissingBundleFolderIsAUsageError) {
    const testing::HostOutcome outcome = runHost({"strings", "--bundle", "/nonexistent/bundle"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, ::testing::HasSubstr("--bundle: no such folder: /nonexistent/bundle"));
}

}  // namespace
}  // namespace tarnwell::host
