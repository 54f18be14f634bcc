#include "host/phone/atomic_file.hpp"
#include "support/files.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarnwell::host {
namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(AtomicFile, WritesOrReplacesAFileWholeAndLeavesNoPartBehind) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    ASSERT_TRUE(writeFileAtomically(file, "first"));
    EXPECT_EQ(testing::readFile(file), "first");
    ASSERT_TRUE(writeFileAtomically(file, std::string(100000, 'x')));
    EXPECT_EQ(testing::readFile(file), std::string(100000, 'x'));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"picture.png"});
}

TEST(AtomicFile, FailsWithoutTouchingWhatIsThere) {
    const testing::TemporaryFolder folder;
    EXPECT_FALSE(writeFileAtomically(folder.path() / "missing" / "picture.png", "bytes"));
    EXPECT_FALSE(writeFileAtomically(folder.path() / "", "bytes"));
    // A folder in the way: the rename fails and the part is removed.
    std::filesystem::create_directories(folder.path() / "taken" / "inside");
    EXPECT_FALSE(writeFileAtomically(folder.path() / "taken", "bytes"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken" / "inside"));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"taken"});
}

}  // namespace
}  // namespace tarnwell::host
