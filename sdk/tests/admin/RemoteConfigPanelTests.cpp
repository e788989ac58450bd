#include "sdk/admin/RemoteConfigPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::Admin {
namespace {

using GameData::RemoteConfigManager;
using GameData::Internal::BaseRemoteConfigManager;
using Values = GameData::Internal::RemoteConfigValues;

class RemoteConfigPanelTest : public Tests::RemoteConfigFixture {
protected:
    RemoteConfigPanelTest() { Core::PersistentData::ResetForTests(); }
    ~RemoteConfigPanelTest() override {
        Core::PersistentData::WaitForSaves();
        Core::PersistentData::ResetForTests();
    }
};

TEST_F(RemoteConfigPanelTest, StoredOverridesLoadOnlyInAdminModeAndOnlyWhereTheyChangeAValue) {
    BaseRemoteConfigManager::SetLastFetchedForTests("same", "1");
    Core::PersistentData::Set(RemoteConfigPanel::MODIFIED_REMOTE_CONFIG_KEY,
                              std::string("same\u222B1\nchanged\u222B2"), SuperUser::DOMAIN);
    RemoteConfigPanel::LoadModifiedParameters();
    EXPECT_TRUE(RemoteConfigPanel::ModifiedParametersDict().empty()) << "admin mode is off";

    SuperUser::SetActiveForTests(true);
    RemoteConfigPanel::LoadModifiedParameters();
    EXPECT_EQ(RemoteConfigPanel::ModifiedParametersDict(), (Values{{"changed", "2"}}));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("changed", 0), 2);
}

TEST_F(RemoteConfigPanelTest, EditsAreStoredAndRefusedOutsideAdminMode) {
    EXPECT_FALSE(RemoteConfigPanel::SetModifiedParameter("k", "v"));
    EXPECT_EQ(RemoteConfigPanel::ActiveOverrides(), nullptr);
    SuperUser::SetActiveForTests(true);
    ASSERT_TRUE(RemoteConfigPanel::SetModifiedParameter("k", "v"));
    ASSERT_TRUE(RemoteConfigPanel::SetModifiedParameter("j", "w"));
    EXPECT_TRUE(RemoteConfigPanel::RemoveModifiedParameter("j"));
    EXPECT_EQ(Core::PersistentData::Get<std::string>(RemoteConfigPanel::MODIFIED_REMOTE_CONFIG_KEY, std::string(),
                                                     SuperUser::DOMAIN),
              "k\u222Bv");
    ASSERT_NE(RemoteConfigPanel::ActiveOverrides(), nullptr);
    SuperUser::SetActiveForTests(false);
    EXPECT_EQ(RemoteConfigPanel::ActiveOverrides(), nullptr) << "held, but never answered outside admin mode";
    EXPECT_FALSE(RemoteConfigPanel::RemoveModifiedParameter("k"));
}

}  // namespace
}  // namespace Lanmere::Corvane::Admin
