#include "platform/file_read.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tarnwell::platform {
namespace {

TEST(FileRead, ReadsEveryByteOfARegularFile) {
    testing::TemporaryFolder folder;
    const std::string bytes("a\0b\xFF\n", 5);
    EXPECT_EQ(readWholeFile(folder.write("f.bin", bytes)), bytes);
    EXPECT_EQ(readWholeFile(folder.write("empty", "")), "");
    const std::string large(3 * 1024 * 1024 + 7, 'x');
    EXPECT_EQ(readWholeFile(folder.write("large", large))->size(), large.size());
}

TEST(FileRead, AnythingButARegularFileIsAFailureNotAWait) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "folder");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(readWholeFile(folder.path() / "missing"));
    EXPECT_FALSE(readWholeFile(folder.path() / "folder"));
    EXPECT_FALSE(readWholeFile(folder.path() / "fifo"));
    EXPECT_FALSE(readWholeFile("/dev/null"));
    EXPECT_FALSE(readWholeFile(""));
}

}  // namespace
}  // namespace tarnwell::platform
