/*
 * Checks the strings command, which lists each captured text as JSON with its key and the source
 * it was taken from. Shipped tables show that the languages are complete; small bundles written on
 * the spot show the order in which sources are tried. Two tests also run the activity command with
 * the same bundle, because the listing is only useful if it names the text the views draw.
 * Expected counts and order come from allCapturedOutputs, so they follow that table when it grows.
 */
#include "support/files.hpp"
#include "support/host_run.hpp"
#include "support/temporary_folder.hpp"
#include "text/captured_outputs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

using testing::runHost;

const std::string shippedBundle = testing::sourcePath("src/text/resources").string();

// Each search resumes one character after the last match, so overlapping matches count: aa occurs
// twice in aaa.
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
        // Both counts must equal the number of texts. The first alone would not show that the list
        // has no further entries from another source; the second does.
        EXPECT_EQ(count(outcome.out, R"("source":")" + language + "\""), allCapturedOutputs.size()) << outcome.out;
        EXPECT_EQ(count(outcome.out, R"("source":")"), allCapturedOutputs.size());
    }
    // A region takes its language's texts.
    const testing::HostOutcome swiss = runHost({"strings", "--display-locale", "de_CH", "--bundle", shippedBundle});
    // The source is reported as de and not de_CH, so it names the table really used and not the
    // locale asked for.
    EXPECT_EQ(count(swiss.out, R"("source":"de")"), allCapturedOutputs.size());
}

TEST(Strings, PseudoLanguagesAreMadeFromTheEnglishTablesWhenAsked) {
    for (const std::string language : {"en-XA", "en-XL"}) {
        const testing::HostOutcome outcome =
            runHost({"strings", "--display-locale", language, "--bundle", shippedBundle});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(count(outcome.out, R"("source":")" + language + "\""), allCapturedOutputs.size()) << outcome.out;
    }
    const testing::HostOutcome accented = runHost({"strings", "--display-locale", "en-XA", "--bundle", shippedBundle});
    // Letters are accented and the text is bracketed and lengthened, but both %lld stay as they
    // are, since the views still have to fill them. The padding grows with the text: one word for
    // the short labels below, two here.
    EXPECT_NE(accented.out.find(R"({"key":"captured.set","text":"[Šéţ %lld öƒ %lld one two]","source":"en-XA"})"),
              std::string::npos)
        << accented.out;
    // The views find them where they find English; names from the state stay as they are.
    const std::string state = testing::sourcePath("examples/states/rest-between-sets.json").string();
    const testing::HostOutcome activity =
        runHost({"--bundle", shippedBundle, "--locale", "en", "--now", "760001250", "activity", "--state", state,
                 "--display-locale", "en-XA", "--presentation", "lock-screen"});
    ASSERT_EQ(activity.status, 0) << activity.err;
    // Skip and Resting come from the tables and are altered. Bench press comes from the state file
    // and must pass through unchanged.
    for (const std::string_view text :
         {R"("text":"[Šķîþ one]")", R"("text":"[Ŕéšţîñĝ one]")", R"("text":"Bench press")"}) {
        EXPECT_NE(activity.out.find(text), std::string::npos) << text;
    }
}

TEST(Strings, ListsTheKeysInTableOrderWithTheirFormats) {
    const testing::HostOutcome outcome = runHost({"--bundle", shippedBundle, "strings"});
    ASSERT_EQ(outcome.status, 0);
    // Position just after the last entry found. Each search starts there, so an entry that comes
    // too early is not found and the order is enforced.
    std::size_t at = 0;
    for (const CapturedOutput& text : allCapturedOutputs) {
        // The entry is put together without JSON escaping, so this works only while keys and
        // default formats hold no quotes or backslashes. It also requires the shipped English text
        // to equal the default format built into the program.
        const std::string entry = R"({"key":")" + std::string(text.key) + R"(","text":")" +
                                  std::string(text.defaultFormat) + R"(","source":"en"})";
        const std::size_t found = outcome.out.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry;
        at = found + entry.size();
    }
    EXPECT_EQ(outcome.out.front(), '[');
    // Only the closing bracket and a line feed may follow the last entry, so nothing is listed
    // after the table's final key.
    EXPECT_EQ(outcome.out.substr(at), "]\n");
}

TEST(Strings, SaysWhereEachTextCameFrom) {
    const testing::TemporaryFolder folder;
    // English has two keys and German only one of them, so the listing has to mix sources:
    // captured.set from de, captured.round from en, and captured.hoursMinutes, which neither has,
    // from the built-in default.
    testing::writeFile(folder.path() / "en.lproj" / "CapturedOutputs.strings",
                       R"("captured.set" = "EN"; "captured.round" = "EN round";)");
    testing::writeFile(folder.path() / "de.lproj" / "CapturedOutputs.strings", R"("captured.set" = "Satz \"%lld\"";)");
    const testing::HostOutcome german =
        runHost({"strings", "--bundle", folder.path().string(), "--display-locale", "de"});
    ASSERT_EQ(german.status, 0);
    // The quotes inside Satz are escaped in the table and again in the JSON output, and the two
    // spellings happen to be the same.
    const std::string start = R"([{"key":"captured.hoursMinutes","text":"%lldh %lldm","source":"default"},)"
                              R"({"key":"captured.set","text":"Satz \"%lld\"","source":"de"},)"
                              R"({"key":"captured.round","text":"EN round","source":"en"},)"
                              R"({"key":"captured.weighted")";
    EXPECT_EQ(german.out.substr(0, start.size()), start);

    const testing::TemporaryFolder bare;
    // A table at the top of the bundle, outside any language folder, is reported as main. It holds
    // one key, so all the others fall back to their defaults.
    testing::writeFile(bare.path() / "CapturedOutputs.strings", R"("captured.set" = "main";)");
    const testing::HostOutcome main = runHost({"strings", "--bundle", bare.path().string()});
    EXPECT_EQ(count(main.out, R"({"key":"captured.set","text":"main","source":"main"})"), 1u);
    EXPECT_EQ(count(main.out, R"("source":"default")"), allCapturedOutputs.size() - 1);
}

// The text and source `strings` gives for one key.
std::pair<std::string, std::string> listed(const std::string& output, std::string_view key) {
    // Picks one entry out of the listing by text search. From an entry with text Done and source
    // en it returns the pair Done, en.
    const std::string start = R"({"key":")" + std::string(key) + R"(","text":")";
    const std::size_t at = output.find(start);
    // A missing key gives two empty strings, which match no case below, so the comparison fails
    // instead of the search.
    if (at == std::string::npos) return {};
    // The text ends at the next quote, so this suits only texts without escaped quotes.
    const std::size_t textEnd = output.find('"', at + start.size());
    // 10 is the length of the searched piece, from the quote before source to the quote that opens
    // its value.
    const std::size_t sourceStart = output.find(R"("source":")", textEnd) + 10;
    return {output.substr(at + start.size(), textEnd - at - start.size()),
            output.substr(sourceStart, output.find('"', sourceStart) - sourceStart)};
}

// With a German display and an Italian phone, whatever language folders the bundle lacks, `strings`
// names the text that the Live Activity shows.
TEST(Strings, TellsWhatTheViewsShowWhateverFoldersAreMissing) {
    // The state carries its own display language, de, which the activity command uses; the strings
    // command gets the same language as an option. A completed workout makes the view show the
    // text under captured.complete.
    const std::string state = R"({"ownerID":"o","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
                              R"("scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110",)"
                              R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","draftFingerprint":"",)"
                              R"("workoutName":"W","startedAt":0,"isLbs":false,"isCompleted":true,)"
                              R"("displayLocaleIdentifier":"de"})";
    struct Case {
        std::vector<std::pair<std::string, std::string>> tables;
        std::string text;
        std::string source;
    };
    const auto table = [](std::string_view text) { return R"("captured.complete" = ")" + std::string(text) + "\";"; };
    // Together the cases give the order: German first, then English or the main table, then the
    // phone's Italian, then the default. French is neither asked for nor a fallback, so its table
    // is passed over. The folder name . puts a table at the top of the bundle.
    const Case cases[] = {
        {{{"it.lproj", table("Allenamento completato")}}, "Allenamento completato", "it"},
        {{{".", table("main")}}, "main", "main"},
        {{{".", table("main")}, {"it.lproj", table("Allenamento completato")}}, "main", "main"},
        {{{"en.lproj", table("Done")}, {"it.lproj", table("Allenamento completato")}}, "Done", "en"},
        {{{"de.lproj", table("Fertig")}, {"it.lproj", table("Allenamento completato")}}, "Fertig", "de"},
        {{{"fr.lproj", table("Terminé")}}, "Workout complete", "default"},
        {{}, "Workout complete", "default"},
    };
    for (const Case& c : cases) {
        const testing::TemporaryFolder bundle;
        // The last case writes no table, so the folder is made here; a bundle path that does not
        // exist would be refused as a usage error.
        std::filesystem::create_directories(bundle.path());
        for (const auto& [folder, content] : c.tables) {
            testing::writeFile(bundle.path() / folder / "CapturedOutputs.strings", content);
        }
        // Both commands get the same bundle and phone locale, so a difference between them can
        // only come from how they choose a text.
        const std::vector<std::string> global = {"--bundle", bundle.path().string(), "--locale", "it_IT"};
        std::vector<std::string> strings = global;
        strings.insert(strings.end(), {"strings", "--display-locale", "de"});
        const testing::HostOutcome listing = runHost(strings);
        ASSERT_EQ(listing.status, 0) << listing.err;
        EXPECT_EQ(listed(listing.out, "captured.complete"), std::make_pair(c.text, c.source)) << c.text;

        std::vector<std::string> activity = global;
        activity.insert(activity.end(), {"activity", "--state", "-", "--presentation", "lock-screen"});
        // The second argument supplies the standard input, from which --state - reads the state.
        const testing::HostOutcome view = runHost(activity, state);
        ASSERT_EQ(view.status, 0) << view.err;
        EXPECT_NE(view.out.find(R"("text":")" + c.text + "\""), std::string::npos) << c.text << ": " << view.out;
    }
}

TEST(Strings, AMissingBundleFolderIsAUsageError) {
    const testing::HostOutcome outcome = runHost({"strings", "--bundle", "/nonexistent/bundle"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    // The message names both the option and the path. A folder that exists but holds no tables is
    // accepted, as the empty case above shows.
    EXPECT_THAT(outcome.err, ::testing::HasSubstr("--bundle: no such folder: /nonexistent/bundle"));
}

}  // namespace
}  // namespace tarnwell::host
