/*
 * Writes small files into a temporary folder, opens them with MappedFile and checks the mapped
 * bytes, or the error text when open() gives nothing. The fixture makes the folder on the first
 * write and removes it after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/mapped_file.h"

namespace platform {
namespace {

class MappedFileTest : public ::testing::Test {
protected:
    ~MappedFileTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so it is flushed and closed before the path is returned and the
    // file can be mapped at once.
    std::string write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mapped_file_test_" + std::to_string(getpid()));
};

TEST_F(MappedFileTest, ReadsTheWholeFileAndOutlivesAMove) {
    // The explicit length 9 keeps the zero byte and what follows; without it the string would end
    // after "font". The file is 9 + 10000 = 10009 bytes long.
    const std::string bytes = std::string("font\0data", 9) + std::string(10000, 'x');
    std::string error;
    std::optional<MappedFile> file = MappedFile::open(write("face.ttf", bytes), error);
    ASSERT_TRUE(file) << error;
    MappedFile moved = std::move(*file);
    // Destroying the moved-from object must not unmap the bytes, which now belong to the other
    // one.
    file.reset();
    ASSERT_EQ(moved.size(), bytes.size());
    EXPECT_EQ(std::string(static_cast<const char*>(moved.data()), moved.size()), bytes);
}

TEST_F(MappedFileTest, SaysWhyAFileCannotBeMapped) {
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"a missing file", (folder / "missing.ttf").string(), "No such file"},
        {"an empty file", write("empty.ttf", ""), "empty"},
        {"a folder", folder.string(), ""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MappedFile::open(c.path, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace platform
