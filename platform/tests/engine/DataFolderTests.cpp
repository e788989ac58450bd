#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Files.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's duration, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsTheXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/data/xdg/sovi"));
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/xdg"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/player/.local/share/sovi"));
    }
}

TEST(DataFolder, GivenFolderIsCreatedWhenAskedFor) {
    Platform::Tests::TempFolder temp;
    fs::path wanted = temp / "nested" / "data";
    DataFolder folder(wanted);
    EXPECT_FALSE(Files::DirectoryExists(wanted));  // not before it is needed
    EXPECT_EQ(folder.Path(), wanted);
    EXPECT_TRUE(Files::DirectoryExists(wanted));
    EXPECT_TRUE(folder.EnsureExists());

    fs::path blocked = temp / "file";
    ASSERT_TRUE(Files::WriteAllText(blocked, "x"));
    DataFolder unusable(blocked / "data");
    EXPECT_EQ(unusable.Path(), blocked / "data");  // still answered
    EXPECT_FALSE(unusable.EnsureExists());
}

// A relative --data-dir is taken against the working folder at start, so a later change of the
// working folder does not move the data.
TEST(DataFolder, RelativePathsBecomeAbsolute) {
    Platform::Tests::TempFolder temp;
    fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    DataFolder folder(fs::path("relative") / ".." / "data");
    fs::current_path(before);
    EXPECT_EQ(folder.Path(), fs::canonical(temp.Path()) / "data");
    EXPECT_TRUE(Files::DirectoryExists(temp / "data"));
}

}  // namespace
}  // namespace Platform::Engine
