#include "platform/containers.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

TEST(Containers, AGroupIsAFolderDirectlyUnderTheRoot) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "root" / "group.app");
    std::filesystem::create_directories(folder.path() / "root" / "group.");
    std::filesystem::create_directories(folder.path() / "outside");
    folder.write("root/group.file", "not a folder");
    const Containers containers(folder.path() / "root");

    EXPECT_EQ(containers.containerURL("group.app"), folder.path() / "root" / "group.app");
    EXPECT_EQ(containers.containerURL("group."), folder.path() / "root" / "group.");
    for (const std::string_view group :
         {std::string_view("group.other"), std::string_view("group.file"), std::string_view(""), std::string_view("."),
          std::string_view(".."), std::string_view("../outside"), std::string_view("group.app/"),
          std::string_view("/tmp"), std::string_view("group.app\0x", 11)}) {
        EXPECT_FALSE(containers.containerURL(group)) << group;
    }
    EXPECT_FALSE(Containers().containerURL("group.app"));
}

TEST(Containers, AFileLocationNeedsNoFolderButTheSameIdentifier) {
    const struct {
        std::filesystem::path root;
        std::string_view group;
        std::optional<std::string> location;
    } cases[] = {
        {"/nonexistent/root", "group.app", "/nonexistent/root/group.app/Shared/A.txt"},
        {"/nonexistent/root/", "group.app", "/nonexistent/root/group.app/Shared/A.txt"},
        {"relative", "group.", "relative/group./Shared/A.txt"},
        {"", "group.app", "group.app/Shared/A.txt"},
        {"/", "group.app", "/group.app/Shared/A.txt"},
        {"/r", "", std::nullopt},
        {"/r", ".", std::nullopt},
        {"/r", "..", std::nullopt},
        {"/r", "../outside", std::nullopt},
        {"/r", "group.app/", std::nullopt},
        {"/r", std::string_view("group.app\0x", 11), std::nullopt},
    };
    for (const auto& c : cases) {
        const Containers containers(c.root);
        EXPECT_EQ(containers.fileLocation(c.group, "Shared/A.txt"), c.location) << c.root << " " << c.group;
        if (c.location) {
            // The same place as the container's path with the file's path after it.
            EXPECT_EQ(std::filesystem::path(*c.location), c.root / std::filesystem::path(c.group) / "Shared" / "A.txt");
        }
    }
    EXPECT_FALSE(Containers().fileLocation("group.app", "A.txt"));
}

TEST(Containers, AFileShownInPlaceOfTheDisksIsReadInsteadOfItAndNothingElseChanges) {
    testing::TemporaryFolder folder;
    folder.write("root/group.app/Shared/A.txt", "disk");
    folder.write("root/group.app/Shared/B.txt", "other");
    const Containers disk(folder.path() / "root");
    const Containers shown = disk.withFile("group.app", "Shared/A.txt", std::string("shown"))
                                 .withFile("group.app", "Shared/New.txt", std::string("new"))
                                 .withFile("group.app", "Shared/B.txt", std::nullopt);

    EXPECT_EQ(disk.readFile("group.app", "Shared/A.txt"), "disk");
    EXPECT_EQ(shown.readFile("group.app", "Shared/A.txt"), "shown");
    // A file the disk does not have, and one the disk has shown as missing.
    EXPECT_EQ(shown.readFile("group.app", "Shared/New.txt"), "new");
    EXPECT_EQ(shown.readFile("group.app", "Shared/B.txt"), std::nullopt);
    EXPECT_EQ(disk.readFile("group.app", "Shared/B.txt"), "other");
    // The limit holds for a shown file as for one on the disk.
    EXPECT_EQ(shown.readFile("group.app", "Shared/A.txt", 4), std::nullopt);
    EXPECT_EQ(disk.readFile("group.app", "Shared/A.txt", 4), "disk");
    EXPECT_EQ(disk.readFile("group.app", "Shared/A.txt", 3), std::nullopt);
    // The same path in another group is not shown; a shown file needs no container on the disk, but
    // an identifier that could lead outside the root has none.
    EXPECT_EQ(shown.readFile("group.other", "Shared/A.txt"), std::nullopt);
    EXPECT_EQ(Containers().withFile("group.app", "A.txt", std::string("x")).readFile("group.app", "A.txt"), "x");
    EXPECT_EQ(disk.withFile("..", "A.txt", std::string("x")).readFile("..", "A.txt"), std::nullopt);
    // Nothing was written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "root" / "group.app" / "Shared" / "New.txt"));
}

TEST(Containers, AFileReadOnceIsReadAtItsFirstReadAndKeptForEveryCopy) {
    testing::TemporaryFolder folder;
    folder.write("root/group.app/Shared/A.txt", "before");
    const Containers once = Containers(folder.path() / "root").withFileReadOnce("group.app", "Shared/A.txt");
    // Nothing is read until a view asks: what the disk holds then is what every read gives.
    folder.write("root/group.app/Shared/A.txt", "first");
    const Containers copy = once;
    EXPECT_EQ(copy.readFile("group.app", "Shared/A.txt"), "first");
    folder.write("root/group.app/Shared/A.txt", "second");
    EXPECT_EQ(once.readFile("group.app", "Shared/A.txt"), "first");
    EXPECT_EQ(once.readFile("group.app", "Shared/A.txt", 4), std::nullopt);
    // Other files, and containers made before, read the disk as it is.
    EXPECT_EQ(Containers(folder.path() / "root").readFile("group.app", "Shared/A.txt"), "second");
    // A file missing at the first read stays missing.
    const Containers missing = Containers(folder.path() / "root").withFileReadOnce("group.app", "Shared/B.txt");
    EXPECT_EQ(missing.readFile("group.app", "Shared/B.txt"), std::nullopt);
    folder.write("root/group.app/Shared/B.txt", "late");
    EXPECT_EQ(missing.readFile("group.app", "Shared/B.txt"), std::nullopt);
}

}  // namespace
}  // namespace tarnwell::platform
