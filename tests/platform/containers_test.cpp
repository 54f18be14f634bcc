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
    for (const std::string_view group : {std::string_view("group.other"), std::string_view("group.file"),
                                         std::string_view(""), std::string_view("."), std::string_view(".."),
                                         std::string_view("../outside"), std::string_view("group.app/"),
                                         std::string_view("/tmp"), std::string_view("group.app\0x", 11)}) {
        EXPECT_FALSE(containers.containerURL(group)) << group;
    }
    EXPECT_FALSE(Containers().containerURL("group.app"));
}

TEST(Containers, TheLocationOfAGroupNeedsNoFolderButTheSameIdentifier) {
    const Containers containers("/nonexistent/root");
    EXPECT_EQ(containers.location("group.app"), std::filesystem::path("/nonexistent/root/group.app"));
    EXPECT_FALSE(containers.containerURL("group.app"));
    for (const std::string_view group : {std::string_view(""), std::string_view("."), std::string_view(".."),
                                         std::string_view("../outside"), std::string_view("group.app/"),
                                         std::string_view("group.app\0x", 11)}) {
        EXPECT_FALSE(containers.location(group)) << group;
    }
    EXPECT_FALSE(Containers().location("group.app"));
}

}  // namespace
}  // namespace tarnwell::platform
