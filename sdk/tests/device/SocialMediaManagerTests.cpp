/*
 * Follows a shared picture from the gallery save to the chooser, with the ShareSheet's record of
 * calls as the evidence. Share needs a gallery address for the picture's title: a new title is
 * saved first, a known one reuses its address, and the chooser is then opened with that address.
 * The manager's memory is static, so the fixture clears it before and after each test.
 */
#include "sdk/device/SocialMediaManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/RuntimePlatform.h"
#include "platform/services/ShareSheet.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Platform::Services::ShareSheet;

class SocialMediaManagerTest : public Tests::CorvaneFixture {
protected:
    SocialMediaManagerTest() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        ShareSheet::Install(DataFolder());
        SocialMediaManager::ResetForTests();
    }
    ~SocialMediaManagerTest() override {
        ShareSheet::Uninstall();
        SocialMediaManager::ResetForTests();
    }
    // The contents are not looked at here beyond their length, which the record reports as
    // "bytes":4.
    const std::vector<std::uint8_t> png_{0x89, 'P', 'N', 'G'};
};

TEST_F(SocialMediaManagerTest, APictureIsSavedOncePerNameAndSharedThroughTheChooser) {
    Step();
    SocialMediaManager::Share(png_, "Check out my Kintsugi progress!");
    SocialMediaManager::Share(png_, "Check out my Kintsugi progress!");
    SocialMediaManager::Share(png_, "Another");
    const std::vector<std::string> lines = ShareSheet::Record().Lines();
    // Three shares leave five lines: save, share, share, save, share. The second share has no save
    // of its own.
    ASSERT_EQ(lines.size(), 5u);
    // Only part of the save line is compared, as more text follows it; the share lines are
    // compared whole.
    EXPECT_NE(lines[0].find(R"("call":"save_image","title":"Check out my Kintsugi progress!","bytes":4,)"
                            R"("address":"content://media/external/images/media/1")"),
              std::string::npos)
        << lines[0];
    const std::string shared = R"({"call":"share","chooser":"Share Image","type":"image/png",)"
                               R"("stream":"content://media/external/images/media/1","grantRead":true,"grantWrite":true})";
    EXPECT_EQ(lines[1], shared);
    EXPECT_EQ(lines[2], shared) << "the same name reuses the address saved before";
    EXPECT_NE(lines[3].find(R"("title":"Another")"), std::string::npos);
    // The picture's bytes are the same as before, so it is the name that decides whether a new
    // address is made.
    EXPECT_NE(lines[4].find("media/2"), std::string::npos);
    EXPECT_EQ(ShareSheet::ChooserCount(), 3);
}

TEST_F(SocialMediaManagerTest, AGalleryThatRefusesThePictureSharesNothing) {
    Step();
    ShareSheet::SetSaveFailsForTests(true);
    SocialMediaManager::Share(png_, "Check out my Kintsugi progress!");
    EXPECT_EQ(ShareSheet::ChooserCount(), 0);
    // Comparing the whole list also shows that the failure is reported once and that no other
    // error line appears.
    EXPECT_EQ(SdkLines(Platform::Engine::LogType::Error), std::vector<std::string>{"CORVANE/MEDIA: Failed to save image to gallery"});
    ShareSheet::SetSaveFailsForTests(false);
    SocialMediaManager::Share(png_, "Check out my Kintsugi progress!");
    EXPECT_EQ(ShareSheet::ChooserCount(), 1) << "a failure is not remembered";
}

TEST_F(SocialMediaManagerTest, ThePlaceholderOfAnotherPlatformDoesNothing) {
    auto settings = TestSettings();
    settings.PlatformKind = Platform::Engine::RuntimePlatform::IPhonePlayer;
    // The platform kind is part of the start settings, so the application has to start again
    // before the manager can see it.
    Restart(settings);
    Step();
    SocialMediaManager::Share(png_, "Check out my Kintsugi progress!");
    // An empty record rules out both steps, the gallery save as well as the chooser.
    EXPECT_TRUE(ShareSheet::Record().Lines().empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
