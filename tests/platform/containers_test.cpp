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

}  // namespace
}  // namespace tarnwell::platform
