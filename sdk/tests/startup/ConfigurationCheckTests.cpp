/*
 * Checks that the start-up check separates readable configuration assets from broken ones, first
 * with the shipped assets and then with a content folder filled by the test. The settings classes
 * keep an instance once it is loaded, so instances must be dropped before changed files are read.
 */
#include "sdk/core/startup/ConfigurationCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/ScreenShotData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserDataSettings.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::LogType;

class ConfigurationCheckTest : public Tests::CorvaneFixture {
protected:
    ConfigurationCheckTest() { Reset(); }
    ~ConfigurationCheckTest() override { Reset(); }

    // Runs before and after every test, so no test sees settings loaded by another and none leaves
    // its own behind.
    static void Reset() {
        CorvaneData::ResetInstance();
        ResourceData::ResetInstance();
        DeveloperData::ResetInstance();
        ScreenShotData::ResetInstance();
        UserDataSettings::ResetInstance();
    }
};

TEST_F(ConfigurationCheckTest, TheShippedAssetsAllRead) {
    EXPECT_TRUE(ConfigurationCheck::AllReadable());
    EXPECT_TRUE(SdkLines(LogType::Error).empty());
}

TEST_F(ConfigurationCheckTest, APackagedAssetThatDoesNotReadIsNamedWithItsReasonAtEveryLevel) {
    Tests::TemporaryFolder content;
    App().Content().SetContentFolder(content.Path());
    // With logging suppressed, the errors expected below must still appear.
    Log::SetLogRate(LogLevel::Suppress);
    EXPECT_TRUE(ConfigurationCheck::AllReadable()) << "nothing packaged: the SDK runs on its defaults";

    // This file and DeveloperData.json stop in the middle of their JSON, while "{}" is complete.
    // Only two errors may follow.
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(content.Path() / "CorvaneData.json", R"({"PublisherName":)"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(content.Path() / "ScreenShotData.json", "{}"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(content.Path() / "DeveloperData.json", "{\"AutoLocalization\":[1,"));
    // Drops the instances made while the folder was still empty; otherwise the files just written
    // would not be looked at.
    Reset();
    EXPECT_FALSE(ConfigurationCheck::AllReadable());
    const auto errors = SdkLines(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string name : {"CorvaneData", "DeveloperData"}) {
        // The errors come in the order of the check, CorvaneData first. Each must start with the
        // asset's name and contain its full path in brackets.
        const std::string& line = name == "CorvaneData" ? errors[0] : errors[1];
        EXPECT_EQ(line.rfind("CORVANE/DATA: " + name + " configuration can not be read: ", 0), 0u) << line;
        EXPECT_NE(line.find("(" + (content.Path() / (name + ".json")).string() + ")"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
