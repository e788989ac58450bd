/*
 * Runs the asynchronous writer against a temporary folder, waits for its task, and checks both the
 * task's verdict and what is on disk. Files are read back in binary mode, so the comparison is
 * byte for byte.
 */
#include "sdk/core/routines/AsyncFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/tests/support/TempFolder.h"

namespace Lanmere::Corvane::Tools {
namespace {

class AsyncFileWriterTest : public ::testing::Test {
protected:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Platform::Tests::TempFolder folder_{"sovi-writer"};
};

TEST_F(AsyncFileWriterTest, ALongerFileEndsWithExactlyTheNewBytes) {
    const auto path = folder_ / "data.bin";
    std::ofstream(path) << std::string(10000, 'x');
    // Half as long as the 10000 bytes already there: a writer that did not truncate would leave
    // 5000 'x' after the 5000 'n'.
    const std::vector<std::uint8_t> bytes(5000, 'n');
    auto task = AsyncFileWriter::WriteAllBytesAsync(path, bytes);
    task.Wait();
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(Read(path), std::string(5000, 'n'));
}

TEST_F(AsyncFileWriterTest, AMissingFolderFailsTheTaskAndCreatesNothing) {
    // The parent folder is absent and must stay absent: the writer reports an error instead of
    // creating it.
    const auto path = folder_ / "missing" / "data.bin";
    auto task = AsyncFileWriter::WriteAllBytesAsync(path, {1, 2, 3});
    task.Wait();
    EXPECT_FALSE(task.Succeeded());
    EXPECT_FALSE(task.Result().Error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
