#include "sdk/admin/SuperUser.h"

#include <gtest/gtest.h>

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/security/Hash.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/tests/support/PersistentDataFixture.h"

namespace Lanmere::Corvane::Admin {
namespace {

using Core::LogLevel;
using Core::PersistentData;
using Platform::Engine::LogType;

constexpr const char* kAdminKey = "K3y-0f-the-Testers";

class SuperUserTest : public Tests::PersistentDataFixture {
protected:
    SuperUserTest() { Core::Log::SetLogRate(LogLevel::Suppress); }

    static void GiveAdminKey(const char* key) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::string(SuperUser::ADMIN_KEY), key);
    }

    // A later run of the app: the stored state stays, the remote key is read again.
    static void NextRun(const char* key) {
        SuperUser::ResetForTests();
        GameData::RemoteConfigManager::ResetInstance();
        GiveAdminKey(key);
        SuperUser::Init();
    }

    Listener<void()> CountingListener() {
        return Listener<void()>::FromCallable([this] { ++activations_; });
    }

    int activations_ = 0;
};

TEST_F(SuperUserTest, ActivationStoresADigestAndCallsTheListenersOnce) {
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    SuperUser::AddAdminActivatedListener(CountingListener());
    EXPECT_FALSE(SuperUser::IsActive());

    EXPECT_TRUE(SuperUser::ActivateAdminMode());
    EXPECT_TRUE(SuperUser::IsActive());
    EXPECT_EQ(activations_, 1);
    EXPECT_EQ(Core::Log::Level(), LogLevel::Info) << "the admin tools set the log level";

    const std::string code = PersistentData::Get<std::string>(SuperUser::CODE_KEY, std::string(), SuperUser::DOMAIN);
    EXPECT_EQ(code.size(), 64u);
    EXPECT_EQ(code.find(kAdminKey), std::string::npos);
    EXPECT_NE(code, Tools::Hash::GetSHA256Hash(kAdminKey)) << "salted";

    EXPECT_FALSE(SuperUser::ActivateAdminMode()) << "already active";
    EXPECT_EQ(activations_, 1);
}

TEST_F(SuperUserTest, TheStoredCodeMatchesOnlyTheSameKeyInALaterRun) {
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    ASSERT_TRUE(SuperUser::ActivateAdminMode());

    NextRun(kAdminKey);
    EXPECT_TRUE(SuperUser::IsActive());
    NextRun("another-key");
    EXPECT_FALSE(SuperUser::IsActive());
    NextRun("");
    EXPECT_FALSE(SuperUser::IsActive()) << "an empty key never matches";
}

TEST_F(SuperUserTest, ActivationIsRefusedWithoutAKeyWhenBlockedOrInADebugBuild) {
    SuperUser::AddAdminActivatedListener(CountingListener());
    EXPECT_FALSE(SuperUser::ActivateAdminMode()) << "before Init";
    SuperUser::Init();
    EXPECT_FALSE(SuperUser::ActivateAdminMode()) << "no remote key";

    NextRun(kAdminKey);
    SuperUser::AddAdminActivatedListener(CountingListener());
    PersistentData::Set(SuperUser::FULLY_BLOCKED_KEY, true, SuperUser::DOMAIN);
    EXPECT_FALSE(SuperUser::ActivateAdminMode());
    EXPECT_FALSE(SuperUser::IsActive());

    PersistentData::Delete(SuperUser::FULLY_BLOCKED_KEY, SuperUser::DOMAIN);
    Core::Internal::Initializer::IsDebug = true;
    EXPECT_TRUE(SuperUser::IsActive());
    EXPECT_FALSE(SuperUser::ActivateAdminMode()) << "a debug build is active already";
    EXPECT_EQ(activations_, 0);
}

// Spoilt values of the admin domain (a cut-short JSON text where a flag belongs) read as not set, or
// as blocked for the blocking flag, and are said at a level release builds keep, instead of throwing at the caller.
TEST_F(SuperUserTest, SpoiltAdminValuesReadLockedAndAreSaid) {
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    PersistentData::Set(SuperUser::VERBOSE_MODE_KEY, std::string("{\"on\":"), SuperUser::DOMAIN);
    PersistentData::Set(SuperUser::FULLY_BLOCKED_KEY, std::string("{\"on\":"), SuperUser::DOMAIN);
    EXPECT_FALSE(SuperUser::VerboseModeActive());
    EXPECT_FALSE(SuperUser::ActivateAdminMode()) << "a spoilt blocking flag blocks";
    EXPECT_FALSE(SuperUser::IsActive());
    bool said = false;
    for (const std::string& line : SdkLines()) {
        said = said || line.rfind("CORVANE/ADMIN: The admin value " + std::string(SuperUser::FULLY_BLOCKED_KEY) + " does not read", 0) == 0;
    }
    EXPECT_TRUE(said);
}

TEST_F(SuperUserTest, InitConfiguresTheLogLevelOfAnActiveAdminMode) {
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    ASSERT_TRUE(SuperUser::ActivateAdminMode());
    SuperUser::SetLogLevel(LogLevel::Verbose);

    Core::Log::SetLogRate(LogLevel::Suppress);
    NextRun(kAdminKey);
    EXPECT_TRUE(SuperUser::VerboseModeActive());
    EXPECT_EQ(Core::Log::Level(), LogLevel::Verbose);
}

TEST_F(SuperUserTest, SetLogLevelStoresOrDropsTheVerboseFlag) {
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    SuperUser::SetLogLevel(LogLevel::Verbose);
    EXPECT_EQ(Core::Log::Level(), LogLevel::Verbose);
    EXPECT_TRUE(SuperUser::VerboseModeActive());
    EXPECT_EQ(SdkLines(), std::vector<std::string>{"CORVANE/ADMIN: Verbose mode activated"});

    SuperUser::SetLogLevel(LogLevel::Suppress);
    EXPECT_FALSE(PersistentData::Has(SuperUser::VERBOSE_MODE_KEY, SuperUser::DOMAIN));
    EXPECT_EQ(Core::Log::Level(), LogLevel::Suppress) << "admin mode is off";

    ASSERT_TRUE(SuperUser::ActivateAdminMode());
    SuperUser::SetLogLevel(LogLevel::Error);
    EXPECT_EQ(Core::Log::Level(), LogLevel::Info) << "admin mode is on";

    SuperUser::DeactivateAdminMode();
    EXPECT_FALSE(SuperUser::IsActive());
    EXPECT_EQ(Core::Log::Level(), LogLevel::Suppress);
}

TEST_F(SuperUserTest, NoLogLineShowsTheKeyOrTheCode) {
    Core::Log::SetLogRate(LogLevel::Verbose);
    GiveAdminKey(kAdminKey);
    SuperUser::Init();
    ASSERT_TRUE(SuperUser::ActivateAdminMode());
    SuperUser::SetLogLevel(LogLevel::Verbose);
    NextRun(kAdminKey);
    const std::string code = PersistentData::Get<std::string>(SuperUser::CODE_KEY, std::string(), SuperUser::DOMAIN);
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find(kAdminKey), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(code), std::string::npos) << entry.Message;
    }
}

TEST_F(SuperUserTest, ForcedAdsFollowTheStoredSetting) {
    EXPECT_FALSE(SuperUser::HasForcedAdsStatus());
    EXPECT_FALSE(SuperUser::GetForcedAds());
    SuperUser::SetForcedAds(true);
    EXPECT_TRUE(SuperUser::HasForcedAdsStatus());
    EXPECT_TRUE(SuperUser::GetForcedAds());
    SuperUser::SetForcedAds(false);
    EXPECT_TRUE(SuperUser::HasForcedAdsStatus());
    EXPECT_FALSE(SuperUser::GetForcedAds());
    PersistentData::Set(SuperUser::FORCED_ADS_KEY, "something else", SuperUser::DOMAIN);
    EXPECT_FALSE(SuperUser::GetForcedAds()) << "only the panel's marker forces ads on";
    SuperUser::ClearForcedAds();
    EXPECT_FALSE(SuperUser::HasForcedAdsStatus());
}

TEST_F(SuperUserTest, VerboseModeFollowsTheProductName) {
    EXPECT_FALSE(SuperUser::VerboseModeActive());
    App().Settings().ProductName = "Corvane Sample";
    EXPECT_TRUE(SuperUser::VerboseModeActive());
}

}  // namespace
}  // namespace Lanmere::Corvane::Admin
