/*
 * Checks how a resource path without an extension is resolved to a file below a content folder,
 * and which paths are refused. The fixture writes a small content tree into a temporary folder
 * before a test and points a Resources object at it. The tests then put the same path to several
 * lookups, so that existence, location and loaded content have to agree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = folder_ / "content";
        ASSERT_TRUE(Files::CreateDirectory(content_ / "Levels" / "English"));
        ASSERT_TRUE(Files::WriteAllText(content_ / "Levels" / "English" / "12.json", R"({"id":12})"));
        // Shares its path without extension with the .json file above, which makes the order of
        // extensions visible.
        ASSERT_TRUE(Files::WriteAllText(content_ / "Levels" / "English" / "12.txt", "shadowed"));
        ASSERT_TRUE(Files::WriteAllText(content_ / "countries.txt", "AT,BE"));
        // Lies beside the content folder, so a path that climbed out with ".." would find a real
        // file.
        ASSERT_TRUE(Files::WriteAllText(folder_ / "secret.json", "outside"));
        resources_.SetContentFolder(content_);
    }

    // Declared first and therefore destroyed last, after the Resources object that reads from it.
    Platform::Tests::TempFolder folder_;
    fs::path content_;
    Resources resources_;
};

TEST_F(ResourcesTest, FindsResourcesByPathInExtensionOrder) {
    EXPECT_TRUE(resources_.Exists("Levels/English/12"));
    EXPECT_EQ(resources_.LoadText("Levels/English/12"), R"({"id":12})");  // .json before .txt
    EXPECT_EQ(resources_.Find("Levels/English/12"), content_ / "Levels" / "English" / "12.json");
    EXPECT_EQ(resources_.LoadText("countries"), "AT,BE");
    EXPECT_EQ(resources_.LoadBytes("countries")->size(), 5u);
}

TEST_F(ResourcesTest, MissingResourcesAreNone) {
    // The second path is a folder, and the last names an existing file but with its extension,
    // which a resource path leaves out.
    for (const char* path : {"Levels/English/13", "Levels/English", "Levels/French/12", "Levels/English/12.json"}) {
        EXPECT_FALSE(resources_.Exists(path)) << path;
        EXPECT_FALSE(resources_.LoadText(path).has_value()) << path;
    }
    Resources elsewhere(folder_ / "no-content");
    EXPECT_FALSE(elsewhere.LoadText("countries").has_value());
}

// Paths that could leave the content folder or name a file in another way are refused, even where
// the file they would reach exists.
TEST_F(ResourcesTest, RefusesPathsOutsideTheContent) {
    const std::string absolute = (folder_ / "secret").string();
    // The length is given because a plain literal would end at the NUL: nine letters, the NUL and
    // the x make 11.
    const std::string withNul("countries\0x", 11);
    for (const std::string& path : {std::string("../secret"), std::string("Levels/../../secret"),
                                    std::string(".."), absolute, std::string("Levels\\English\\12"),
                                    withNul, std::string(), std::string("Levels//English/12"),
                                    std::string("./countries"), std::string("Levels/English/12/")}) {
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_FALSE(resources_.Exists(path)) << path;
        EXPECT_FALSE(resources_.LoadText(path).has_value()) << path;
    }
    // Two dots inside a longer segment are part of a name, not a step to the parent folder.
    EXPECT_TRUE(Resources::IsValidPath("Levels/a..b/12"));
}

TEST(Resources, ContentFolderComesFromTheEnvironment) {
    const char* folder = std::getenv("SOVI_CONTENT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "SOVI_CONTENT_DIR is set by ctest";
    EXPECT_EQ(Resources().ContentFolder(), fs::path(folder));
}

}  // namespace
}  // namespace Platform::Engine
