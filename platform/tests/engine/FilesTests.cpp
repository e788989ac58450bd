/*
 * Runs the file operations against real files in a temporary folder and reads the results back
 * from disk. Most tests write a known byte pattern or a short text, act on it, then check both the
 * returned outcome and what the disk holds. Expected failures, such as a missing folder or a
 * target that exists, are checked as results that convert to false. Asynchronous writes hand back
 * a handle that has to be polled, waited on or dropped before the file is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the tests don't share this folder
    // member.
    Platform::Tests::TempFolder folder_;
};

// The multiplier is odd, so the byte values repeat only after 256 positions: 7, 38, 69 and so on,
// with index 9 wrapping from 286 to 30. A lost or shifted piece therefore shows in a comparison
// unless the shift is a multiple of 256.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

TEST_F(FilesTest, WholeFileRoundTripAndMissingFiles) {
    fs::path file = folder_ / "data.bin";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::ReadAllBytes(file).has_value());
    EXPECT_FALSE(Files::ReadAllText(file).has_value());
    EXPECT_FALSE(Files::ReadAllBytes(folder_.Path()).has_value());  // a folder is no file

    auto bytes = Pattern(10000);
    ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);

    ASSERT_TRUE(Files::WriteAllText(file, "short"));  // cuts the longer content
    EXPECT_EQ(Files::ReadAllText(file), "short");
    // The escape ends at the letter w because a hex escape takes in every hex digit that follows;
    // text starting with a to f would be swallowed by it.
    ASSERT_TRUE(Files::WriteAllText(file, "\xEF\xBB\xBFwith mark"));
    EXPECT_EQ(Files::ReadAllText(file), "with mark");
    // Reading as text drops the byte order mark, while reading as bytes keeps it: 3 mark bytes
    // plus 9 characters make 12.
    EXPECT_EQ(Files::ReadAllBytes(file)->size(), 12u);

    // Writing does not create parent folders, and the reason for the failure comes back in the
    // result.
    FileResult missingFolder = Files::WriteAllText(folder_ / "no" / "such" / "file", "x");
    EXPECT_FALSE(missingFolder);
    EXPECT_FALSE(missingFolder.Error.empty());
}

// The synced write and the folder flush do what the plain ones do; read failures carry their reason,
// including an error of the device itself (/proc/self/mem answers EIO at offset 0).
TEST_F(FilesTest, SyncedWritesAndReadFailuresWithTheirReason) {
    const fs::path file = folder_ / "synced.bin";
    const auto bytes = Pattern(5000);
    ASSERT_TRUE(Files::WriteAllBytesSynced(file, bytes));
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);
    EXPECT_TRUE(Files::SyncDirectory(folder_.Path()));
    EXPECT_FALSE(Files::SyncDirectory(folder_ / "missing"));
    EXPECT_FALSE(Files::WriteAllBytesSynced(folder_ / "missing" / "x", bytes));

    // The same outcome object goes through all the calls below, so each call has to replace what
    // the last one left; the differing texts searched for would expose a stale reason.
    FileResult outcome;
    EXPECT_EQ(Files::ReadAllBytes(file, outcome), bytes);
    EXPECT_TRUE(outcome);
    EXPECT_FALSE(Files::ReadAllBytes(folder_ / "missing.bin", outcome));
    EXPECT_NE(outcome.Error.find("cannot open"), std::string::npos) << outcome.Error;
    EXPECT_FALSE(Files::ReadAllBytes(folder_.Path(), outcome));
    EXPECT_NE(outcome.Error.find("is not a file"), std::string::npos) << outcome.Error;
    // Here opening succeeds and the read itself fails, which is what sets this case apart from
    // "cannot open". The path exists on Linux only.
    EXPECT_FALSE(Files::ReadAllBytes("/proc/self/mem", outcome));
    EXPECT_NE(outcome.Error.find("cannot read"), std::string::npos) << outcome.Error;
}

// Over a longer file the asynchronous write leaves exactly the new bytes, and the caller sees it
// complete by polling, without waiting.
TEST_F(FilesTest, AsyncWriteTruncatesAndCompletes) {
    fs::path file = folder_ / "async.bin";
    // The old content is longer than the new, so a write that did not truncate would leave a tail
    // and fail the comparison below.
    ASSERT_TRUE(Files::WriteAllBytes(file, Pattern(3 * Files::AsyncBufferSize + 100)));

    auto bytes = Pattern(Files::AsyncBufferSize + 1);  // spans two buffers
    AsyncFileWrite write = Files::WriteAllBytesAsync(file, bytes);
    // The deadline keeps a write that hangs from blocking the test run; the assertion after the
    // loop tells completion from running out of time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!write.IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(write.IsDone());
    EXPECT_TRUE(write.Succeeded());
    EXPECT_TRUE(write.Result());
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);

    // Nothing has to be written here, yet the file must still be cut from AsyncBufferSize + 1
    // bytes to zero.
    AsyncFileWrite empty = Files::WriteAllBytesAsync(file, {});
    empty.Wait();
    EXPECT_TRUE(empty.Succeeded());
    EXPECT_EQ(Files::ReadAllBytes(file)->size(), 0u);
}

TEST_F(FilesTest, AsyncWriteIntoAMissingFolderFailsAndCreatesNothing) {
    fs::path file = folder_ / "missing" / "async.bin";
    AsyncFileWrite write = Files::WriteAllBytesAsync(file, Pattern(10));
    write.Wait();
    EXPECT_TRUE(write.IsDone());
    EXPECT_FALSE(write.Succeeded());
    EXPECT_FALSE(write.Result().Error.empty());
    EXPECT_FALSE(Files::DirectoryExists(folder_ / "missing"));

    // A handle with no write behind it counts as done, so a polling loop on it ends at once; it
    // has not succeeded, so IsDone alone does not mean success.
    AsyncFileWrite none;
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Succeeded());
}

// A handle dropped at once still finishes its write before it goes.
TEST_F(FilesTest, DroppedAsyncWriteStillCompletes) {
    fs::path file = folder_ / "dropped.bin";
    auto bytes = Pattern(50000);
    { Files::WriteAllBytesAsync(file, bytes); }
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);
}

TEST_F(FilesTest, ReplaceSwapsInTheNewContentAndNeedsBothFiles) {
    fs::path target = folder_ / "domain";
    fs::path temp = folder_ / "domain.tmp";
    ASSERT_TRUE(Files::WriteAllText(temp, "new"));

    EXPECT_FALSE(Files::Replace(temp, target));  // nothing to replace yet
    EXPECT_TRUE(Files::Exists(temp));
    EXPECT_FALSE(Files::Exists(target));

    // The old text is longer than "new", so any remainder of it would show in the read below.
    ASSERT_TRUE(Files::WriteAllText(target, "old and longer"));
    ASSERT_TRUE(Files::Replace(temp, target));
    EXPECT_EQ(Files::ReadAllText(target), "new");
    EXPECT_FALSE(Files::Exists(temp));
    EXPECT_EQ(Files::ListFiles(folder_.Path()), std::vector<fs::path>{target});  // no backup left

    EXPECT_FALSE(Files::Replace(temp, target));  // the replacement is gone
    EXPECT_EQ(Files::ReadAllText(target), "new");
}

TEST_F(FilesTest, MoveAndDelete) {
    fs::path from = folder_ / "a.txt";
    fs::path to = folder_ / "b.txt";
    ASSERT_TRUE(Files::WriteAllText(from, "a"));
    ASSERT_TRUE(Files::Move(from, to));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadAllText(to), "a");

    // The source is made again so that both names exist, which is the case Move has to refuse.
    ASSERT_TRUE(Files::WriteAllText(from, "other"));
    EXPECT_FALSE(Files::Move(from, to));  // never overwrites
    EXPECT_EQ(Files::ReadAllText(to), "a");
    EXPECT_FALSE(Files::Move(folder_ / "missing", folder_ / "c.txt"));

    EXPECT_TRUE(Files::Delete(to));
    EXPECT_FALSE(Files::Exists(to));
    EXPECT_TRUE(Files::Delete(to));  // already gone
    EXPECT_FALSE(Files::Delete(folder_.Path()));
    EXPECT_TRUE(Files::DirectoryExists(folder_.Path()));
}

TEST_F(FilesTest, CreateListAndDeleteFolders) {
    fs::path root = folder_ / "CRV.Preferences";
    ASSERT_TRUE(Files::CreateDirectory(root / "deep" / "er"));
    ASSERT_TRUE(Files::CreateDirectory(root));  // exists already
    ASSERT_TRUE(Files::WriteAllText(root / "b", "2"));
    ASSERT_TRUE(Files::WriteAllText(root / "a", "1"));
    ASSERT_TRUE(Files::WriteAllText(root / "deep" / "er" / "c", "3"));
    // The files were written as b, then a, so the expected order is sorted. The subfolder and the
    // file deep inside it are absent: the listing covers one level and files only.
    EXPECT_EQ(Files::ListFiles(root), (std::vector<fs::path>{root / "a", root / "b"}));
    EXPECT_FALSE(Files::CreateDirectory(root / "a"));  // a file is in the way

    // A link inside the folder is removed, not followed.
    fs::path outside = folder_ / "outside.txt";
    ASSERT_TRUE(Files::WriteAllText(outside, "keep"));
    // The link is made after the listing check above, so it plays no part in the expected two
    // names.
    fs::create_symlink(outside, root / "link");

    EXPECT_FALSE(Files::DeleteDirectory(root / "a"));  // a file is no folder
    ASSERT_TRUE(Files::DeleteDirectory(root));
    EXPECT_FALSE(Files::DirectoryExists(root));
    EXPECT_EQ(Files::ReadAllText(outside), "keep");
    EXPECT_TRUE(Files::DeleteDirectory(root));  // already gone
    // Listing a folder that does not exist gives an empty list, so a caller can't tell it from an
    // empty folder by this result.
    EXPECT_TRUE(Files::ListFiles(root).empty());
}

}  // namespace
}  // namespace Platform::Engine
