#include "support/files.hpp"
#include "support/host_run.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnwell::host {
namespace {

using testing::runHost;

const std::filesystem::path shippedTables = testing::sourcePath("src/text/resources");
const std::string languages[] = {"en", "de", "es", "fr"};
const std::string tables[] = {"CapturedOutputs.strings", "Localizable.strings"};

// A copy of the shipped tables to import into.
struct Bundle {
    testing::TemporaryFolder folder;

    Bundle() { std::filesystem::copy(shippedTables, folder.path(), std::filesystem::copy_options::recursive); }
    std::string path() const { return folder.path().string(); }
    std::string table(const std::string& language, const std::string& file) const {
        return testing::readFile(folder.path() / (language + ".lproj") / file);
    }
};

std::string exported(const std::string& bundle, const std::string& language) {
    const testing::HostOutcome outcome =
        runHost({"--bundle", bundle, "strings", "export", "--language", language, "--format", "xliff"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out;
}

TEST(StringsExchangeCommands, ExportThenImportLeavesEveryTableByteForByte) {
    for (const std::string& language : languages) {
        Bundle bundle;
        // Without the language's own tables, the import has to make them from the file alone.
        std::filesystem::remove_all(bundle.folder.path() / (language + ".lproj"));
        const testing::TemporaryFolder work;
        const std::string xliff = exported(shippedTables.string(), language);
        const std::string file = work.write(language + ".xlf", xliff).string();
        const testing::HostOutcome outcome = runHost({"--bundle", bundle.path(), "strings", "import", file});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        for (const std::string& table : tables) {
            EXPECT_EQ(bundle.table(language, table), testing::readFile(shippedTables / (language + ".lproj") / table))
                << language << " " << table;
            EXPECT_NE(outcome.out.find(language + ".lproj/" + table), std::string::npos) << outcome.out;
        }
    }
}

TEST(StringsExchangeCommands, ExportWritesToAFileWhenAsked) {
    const testing::TemporaryFolder work;
    const std::string file = (work.path() / "fr.xlf").string();
    const testing::HostOutcome outcome =
        runHost({"--bundle", shippedTables.string(), "strings", "export", "--language", "fr", "--output", file});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(testing::readFile(file), exported(shippedTables.string(), "fr"));
}

// Replaces the first `from` after `after` in `text`.
std::string replacedAfter(std::string text, const std::string& after, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(after);
    const std::size_t at = text.find(from, start);
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, from.size(), to);
}

TEST(StringsExchangeCommands, RefusesAPlaceholderThatIsSwappedOrMissingNamingTheKeyAndWritesNothing) {
    const std::string xliff = exported(shippedTables.string(), "de");
    struct Case {
        std::string name;
        std::string document;
        std::string error;
    };
    const std::string weighted =
        R"(<target state="translated"><ph id="1" ctype="x-text">%@</ph> <ph id="2" ctype="x-text">%@</ph> × <ph id="3" ctype="x-integer">%lld</ph></target>)";
    const Case cases[] = {
        {"swapped",
         replacedAfter(xliff, R"(id="captured.weighted")", weighted,
                       R"(<target><ph id="3">%lld</ph> × <ph id="1">%@</ph> <ph id="2">%@</ph></target>)"),
         "captured.weighted: the target's placeholder 1 (<ph id=\"3\">%lld</ph>) stands where the source has <ph "
         "id=\"1\">: a moved placeholder needs its argument's position, as %3$lld\n"},
        {"swapped, kinds apart",
         replacedAfter(xliff, R"(id="captured.weighted")", weighted,
                       R"(<target>%lld × <ph id="1">%@</ph> <ph id="2">%@</ph></target>)"),
         "captured.weighted: placeholder 1 (%lld) takes argument 1 as a whole number (%lld), the English text as a "
         "text (%@)\n"},
        {"missing",
         replacedAfter(xliff, R"(<target state="translated">Satz)", R"( von <ph id="2" ctype="x-integer">%lld</ph>)",
                       ""),
         "captured.set: the translation has 1 placeholders, the English text 2\n"},
        {"typed as text",
         replacedAfter(xliff, R"(id="WEEK %lld OF %lld")",
                       R"(<target state="translated">WOCHE <ph id="1" ctype="x-integer">%lld</ph>)",
                       "<target>WOCHE %@"),
         "WEEK %lld OF %lld: placeholder 1 (%@) takes argument 1 as a text (%@), the English text as a whole number "
         "(%lld)\n"},
    };
    for (const Case& c : cases) {
        Bundle bundle;
        const testing::TemporaryFolder work;
        const std::string file = work.write("de.xlf", c.document).string();
        const testing::HostOutcome outcome = runHost({"--bundle", bundle.path(), "strings", "import", file});
        EXPECT_EQ(outcome.status, 1) << c.name;
        // What the file's reading refuses is said of the file.
        const std::string said =
            outcome.err.starts_with(file + ": ") ? outcome.err.substr(file.size() + 2) : outcome.err;
        EXPECT_EQ(said, c.error) << c.name;
        EXPECT_EQ(outcome.out, "") << c.name;
        for (const std::string& table : tables) {
            EXPECT_EQ(bundle.table("de", table), testing::readFile(shippedTables / "de.lproj" / table)) << c.name;
        }
    }
}

TEST(StringsExchangeCommands, RefusesFilesThatWouldWriteOutsideTheLanguageFolder) {
    const std::string xliff = exported(shippedTables.string(), "de");
    struct Case {
        std::string document;
        std::string error;
    };
    const Case cases[] = {
        {replacedAfter(replacedAfter(xliff, "<file", R"(target-language="de")", R"(target-language="../../x")"),
                       "</file>", R"(target-language="de")", R"(target-language="../../x")"),
         "../../x: not a language code"},
        {replacedAfter(xliff, "<file", R"(original="CapturedOutputs.strings")", R"(original="../Info.plist")"),
         "../Info.plist: not one of the translated tables"},
        {"<xliff/>", "not an XLIFF 1.2 document"},
    };
    for (const Case& c : cases) {
        Bundle bundle;
        const testing::TemporaryFolder work;
        const std::string file = work.write("de.xlf", c.document).string();
        const testing::HostOutcome outcome = runHost({"--bundle", bundle.path(), "strings", "import", file});
        EXPECT_EQ(outcome.status, 1) << c.error;
        EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(bundle.folder.path() / "Info.plist"));
    }
}

TEST(StringsExchangeCommands, ExportNeedsAPlainLanguageAndTheEnglishTables) {
    const testing::TemporaryFolder empty;
    EXPECT_EQ(runHost({"--bundle", shippedTables.string(), "strings", "export", "--language", "../de"}).status, 2);
    EXPECT_EQ(
        runHost({"--bundle", shippedTables.string(), "strings", "export", "--language", "de", "--format", "po"}).status,
        2);
    const testing::HostOutcome outcome =
        runHost({"--bundle", empty.path().string(), "strings", "export", "--language", "de"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("no English tables"), std::string::npos) << outcome.err;
}

// A table that does not read, or cannot be written, is said once, naming its file.
TEST(StringsExchangeCommands, ATableThatCannotBeReadOrWrittenIsReportedOnceByItsPath) {
    const testing::TemporaryFolder work;
    const std::string file = work.write("de.xlf", exported(shippedTables.string(), "de")).string();

    Bundle unreadable;
    const std::filesystem::path english = unreadable.folder.path() / "en.lproj" / "Localizable.strings";
    testing::writeFile(english, "\"unterminated");
    Bundle unwritable;
    const std::filesystem::path german = unwritable.folder.path() / "de.lproj";
    std::filesystem::remove_all(german);
    testing::writeFile(german, "a file where the folder would be");

    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"--bundle", unreadable.path(), "strings", "export", "--language", "de"},
         english.string() + ": not a readable strings table\n"},
        {{"--bundle", unreadable.path(), "strings", "import", file},
         english.string() + ": not a readable strings table\n"},
        {{"--bundle", unwritable.path(), "strings", "import", file},
         (german / "CapturedOutputs.strings").string() + ": cannot write\n"},
    };
    for (const Case& c : cases) {
        const testing::HostOutcome outcome = runHost(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.err;
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "") << c.err;
    }
}

}  // namespace
}  // namespace tarnwell::host
