/*
 * Checks the path from the widget's bundle to its shared data: Info.plist gives the group
 * identifier, the group leads to a container, and the container's shared folder holds the snapshot
 * and the accent file. The tests lay out these folders on disk and pass an environment that points
 * to them. A break on the path shows as a missing identifier or snapshot URL, while the accent
 * falls back to "green". Folders are rewritten between calls, so answers must come from the disk
 * as it stands.
 */
#include "container/shared_container.hpp"
#include "support/binary_property_list.hpp"
#include "support/extension_folders.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tarnwell {
namespace {

// Shared folders whose accent file can be rewritten.
struct SharedFolders : testing::ExtensionFolders {
    using ExtensionFolders::ExtensionFolders;
    void writeAccent(std::string_view text) const { writeShared("Accent.txt", text); }
};

TEST(SharedContainer, TheGroupComesFromAStringThatBeginsWithGroupPrefix) {
    struct Case {
        std::string_view plistValue;
        std::optional<std::string> group;
    };
    // Each value is placed in Info.plist as it stands. The prefix test is exact: a leading space
    // or a capital G fails, while "group." alone passes. A build variable left unexpanded, as in
    // "$(TEAM)", gives no group, and neither does a string inside an array or dictionary.
    const Case cases[] = {
        {"<string>group.com.tarnwell.app</string>", "group.com.tarnwell.app"},
        {"<string>group.</string>", "group."},
        {"<string> group.x</string>", std::nullopt},
        {"<string>Group.com.tarnwell.app</string>", std::nullopt},
        {"<string>com.tarnwell.app</string>", std::nullopt},
        {"<string>group.$(TEAM).app</string>", std::nullopt},
        {"<integer>7</integer>", std::nullopt},
        {"<date>2026-01-05T00:00:00Z</date>", std::nullopt},
        {"<array><string>group.com.tarnwell.app</string></array>", std::nullopt},
        {"<dict><key>group.</key><string>group.</string></dict>", std::nullopt},
    };
    for (const Case& c : cases) {
        const SharedFolders shared(c.plistValue);
        EXPECT_EQ(appGroupIdentifier(shared.environment), c.group) << c.plistValue;
    }
}

TEST(SharedContainer, TheSnapshotLiesInTheSharedFolderOfTheContainer) {
    const SharedFolders shared;
    EXPECT_EQ(todaySnapshotURL(shared.environment), shared.sharedFolder() / "TodayWidget.json");

    const SharedFolders unknownGroup("<string>group.other</string>");
    EXPECT_FALSE(todaySnapshotURL(unknownGroup.environment));
    // This identifier has the prefix but would climb out of the containers folder if it were
    // joined to it as a path.
    const SharedFolders escaping("<string>group./../../etc</string>");
    EXPECT_FALSE(todaySnapshotURL(escaping.environment));
    platform::Environment noBundle;
    EXPECT_FALSE(todaySnapshotURL(noBundle));
}

// The group's container holds gold; a group whose name holds a NUL must not reach it.
TEST(SharedContainer, AGroupIdentifierHoldingANulHasNoContainer) {
    using testing::PlistString;
    // The length is given because a string made from the bare literal would end at the NUL and be
    // empty.
    const std::string nul("\0", 1);
    const std::string group(testing::ExtensionFolders::group);
    struct Case {
        std::string_view form;
        std::string infoPlist;
        std::optional<std::string> identifier;
    };
    // A binary list can carry a NUL, so the identifier comes back whole, with the NUL in it. XML
    // 1.0 allows the character neither raw nor as a reference, so there the list yields no
    // identifier. Either way the container lookup must find nothing: cut at the NUL, the name
    // would be that of the real group.
    const Case cases[] = {
        {"binary ASCII",
         testing::binaryPropertyList({{PlistString::ascii("TarnwellAppGroup"), PlistString::ascii(group + nul + "b")}}),
         group + nul + "b"},
        {"binary UTF-16",
         testing::binaryPropertyList({{PlistString::ascii("TarnwellAppGroup"),
                                       PlistString::utf16Units(std::u16string(group.begin(), group.end()) + u'\0')}}),
         group + nul},
        {"XML reference",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>TarnwellAppGroup</key><string>)" +
             group + "&#0;b</string></dict></plist>\n",
         std::nullopt},
        {"XML raw byte",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>TarnwellAppGroup</key><string>)" +
             group + nul + "b</string></dict></plist>\n",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SharedFolders shared;
        // The real group's accent is gold, so a lookup that stopped at the NUL would answer "gold"
        // instead of "green".
        shared.writeAccent("gold");
        shared.folder.write("bundle/Info.plist", c.infoPlist);
        EXPECT_EQ(appGroupIdentifier(shared.environment), c.identifier) << c.form;
        EXPECT_FALSE(todaySnapshotURL(shared.environment)) << c.form;
        EXPECT_EQ(accentName(shared.environment), "green") << c.form;
    }
    // The same list without the NUL reaches the gold accent.
    SharedFolders plain;
    plain.writeAccent("gold");
    plain.folder.write("bundle/Info.plist", testing::binaryPropertyList(
                                                {{PlistString::ascii("TarnwellAppGroup"), PlistString::ascii(group)}}));
    EXPECT_EQ(accentName(plain.environment), "gold");
}

TEST(SharedContainer, AccentIsExactlyOneOfTheNamesOrGreen) {
    // The match is byte for byte: a final newline, a byte order mark or a trailing NUL is enough
    // to fall back. The NUL case needs its explicit length of 5 for the NUL to be part of the
    // view.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"gold", "gold"},
        {"pink", "pink"},
        {"blue", "blue"},
        {"green", "green"},
        {"gold\n", "green"},
        {" gold", "green"},
        {"\xEF\xBB\xBFgold", "green"},
        {"Gold", "green"},
        {"gol\xFF", "green"},
        {"", "green"},
        {"purple", "green"},
        {std::string_view("gold\0", 5), "green"},
    };
    const SharedFolders shared;
    for (const auto& [text, name] : cases) {
        shared.writeAccent(text);
        EXPECT_EQ(accentName(shared.environment), name) << text;
    }
}

TEST(SharedContainer, AccentColoursAndTheirFallbacks) {
    const SharedFolders shared;
    EXPECT_EQ(accentColour(shared.environment), ui::Colour::rgb255(124, 209, 27)) << "no accent file";
    shared.writeAccent("pink");
    EXPECT_EQ(accentColour(shared.environment), ui::Colour::rgb255(252, 152, 214));
    shared.writeAccent("blue");
    EXPECT_EQ(accentColour(shared.environment), ui::Colour::rgb255(159, 203, 255)) << "read again at every call";
    shared.writeAccent("gold");
    EXPECT_EQ(accentColour(shared.environment), ui::Colour::rgb255(255, 210, 63));

    const std::filesystem::path accent = shared.sharedFolder() / "Accent.txt";
    std::filesystem::remove(accent);
    // mkfifo fails if the path exists, hence the removal first. Opening a FIFO for reading
    // normally blocks until a writer comes, and none does here, so a plain open would hang the
    // test.
    ASSERT_EQ(::mkfifo(accent.c_str(), 0600), 0);
    EXPECT_EQ(accentName(shared.environment), "green") << "a FIFO is no accent and no wait";

    const SharedFolders noGroup("<string>nogroup</string>");
    EXPECT_EQ(accentName(noGroup.environment), "green");
}

// The accent is read with one short read and without looking up the container first; what it
// finds must still be what reading the whole file after the lookup would give.
TEST(SharedContainer, EveryChangeToTheAccentFileOrItsFoldersShowsAtTheNextRead) {
    const SharedFolders shared;
    const std::filesystem::path container = shared.sharedFolder().parent_path();
    const std::filesystem::path accent = shared.sharedFolder() / "Accent.txt";

    shared.writeAccent("pink");
    EXPECT_EQ(accentName(shared.environment), "pink");
    shared.writeShared("Accent.new", "blue");
    // The rename puts a different file under the same name, so a reader that held on to the old
    // file would still answer "pink".
    std::filesystem::rename(shared.sharedFolder() / "Accent.new", accent);
    EXPECT_EQ(accentName(shared.environment), "blue") << "a file put in place of the old one";

    std::filesystem::remove_all(shared.sharedFolder());
    EXPECT_EQ(accentName(shared.environment), "green") << "the shared folder removed";
    shared.writeAccent("gold");
    EXPECT_EQ(accentName(shared.environment), "gold") << "the shared folder made again";

    std::filesystem::remove_all(container);
    EXPECT_EQ(accentName(shared.environment), "green") << "no container";
    // A regular file now stands where a folder is expected, so no path below it can be opened. It
    // has to be removed again before writeAccent can make the folders.
    shared.folder.write("containers/group.com.tarnwell.app", "a file in place of the container");
    EXPECT_EQ(accentName(shared.environment), "green") << "a file in place of the container";
    std::filesystem::remove(container);
    shared.writeAccent("pink");
    EXPECT_EQ(accentName(shared.environment), "pink") << "the container made again";

    std::filesystem::remove(accent);
    // Opening a folder for reading can succeed where reading from it fails, so this is a case
    // apart from a missing file.
    std::filesystem::create_directories(accent);
    EXPECT_EQ(accentName(shared.environment), "green") << "a folder in place of the file";
    std::filesystem::remove(accent);
    shared.writeShared("target", "blue");
    std::filesystem::create_symlink(shared.sharedFolder() / "target", accent);
    EXPECT_EQ(accentName(shared.environment), "blue") << "a link to a file is read as the file";
}

TEST(SharedContainer, AFileThatBeginsWithANameButGoesOnIsNoAccent) {
    const SharedFolders shared;
    // The reader must look past the end of the name, as the first four bytes of "golden" are
    // "gold". The last text is far longer than any accent name and must be refused without its
    // spaces being trimmed away.
    for (const std::string& text :
         {std::string("golden"), std::string("pinkish"), std::string("blue") + std::string(10000, ' ')}) {
        shared.writeAccent(text);
        EXPECT_EQ(accentName(shared.environment), "green") << text.substr(0, 10);
    }
}

}  // namespace
}  // namespace tarnwell
