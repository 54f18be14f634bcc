#include "host/io/write_file.hpp"
#include "support/files.hpp"
#include "support/temporary_folder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tarnwell::host {
namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(WriteFile, WritesOrReplacesAFileWholeAndLeavesNoPartBehind) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    ASSERT_TRUE(writeFile(file, "first"));
    EXPECT_EQ(testing::readFile(file), "first");
    ASSERT_TRUE(writeFile(file, std::string(100000, 'x')));
    EXPECT_EQ(testing::readFile(file), std::string(100000, 'x'));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"picture.png"});
}

TEST(WriteFile, FailsWithoutTouchingWhatIsThere) {
    const testing::TemporaryFolder folder;
    EXPECT_FALSE(writeFile(folder.path() / "missing" / "picture.png", "bytes"));
    EXPECT_FALSE(writeFile(folder.path() / "", "bytes"));
    // A folder in the way: the rename fails and the part is removed.
    std::filesystem::create_directories(folder.path() / "taken" / "inside");
    EXPECT_FALSE(writeFile(folder.path() / "taken", "bytes"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken" / "inside"));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"taken"});
}

TEST(WriteFile, WritesThroughALinkAndAFileThatIsNotRegular) {
    const testing::TemporaryFolder folder;
    // A link keeps leading to its file, which takes the bytes.
    const std::filesystem::path target = folder.path() / "target.html";
    const std::filesystem::path link = folder.path() / "page.html";
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(writeFile(link, "linked"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::readFile(target), "linked");
    // A FIFO is written into, never replaced by a file of the same name.
    const std::filesystem::path fifo = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(writeFile(fifo, "piped"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    char read[16] = {};
    EXPECT_EQ(::read(reader, read, sizeof read), 5);
    EXPECT_EQ(std::string(read), "piped");
    ::close(reader);
}

}  // namespace
}  // namespace tarnwell::host
