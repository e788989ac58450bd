/*
 * Drives the static Ads calls against scripted max and admob managers and checks which controller
 * answers for banners, interstitials and rewarded videos. Rule JSON enters through Remote or
 * FetchWith, Ads::Init or Ads::InitAdManagers turns it into rule lists and loads the managers, and
 * a lookup such as Ads::Interstitial then picks among the rules active for the current level and
 * days by eCPM times multiplier. Smaller tests take the interval parser, the rule helpers and the
 * admin configs on their own. Ads and the type registry are static state shared by the tests, so
 * the fixture resets both after each one.
 */
#include "sdk/monetization/ads/Ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogEntry.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/monetization/ads/AdConditionModifier.h"
#include "sdk/monetization/ads/AdManagerPlaceholder.h"
#include "sdk/monetization/ads/AdTypeWrapper.h"
#include "sdk/monetization/ads/MediationRule.h"
#include "sdk/tests/monetization/ads/ScriptedAdManagers.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Platform::Engine::LogType;
using ScriptedAds::ScriptedAdManager;
using ScriptedAds::ScriptedAdmobManager;
using ScriptedAds::ScriptedMaxManager;

// The widest int32 bounds stand for an open end, so a rule without an interval parses to kMin and
// kMax and admits any level.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// With only a mediation name this builds a rule without level or day limits and with multiplier 1,
// the kind GetMainRule accepts.
MediationRule Rule(std::string mediation, std::string levels = "", float multiplier = 1, std::string days = "",
                   LogicalExpression logic = LogicalExpression::AND) {
    MediationRule rule;
    rule.mediationName = std::move(mediation);
    rule.levelInterval = std::move(levels);
    rule.multiplier = multiplier;
    rule.daysInterval = std::move(days);
    rule.constraintLogic = logic;
    return rule;
}

class AdsTest : public Tests::RemoteConfigFixture {
protected:
    AdsTest() {
        // Several tests match exact Info lines, so verbose logging has to be on before the test
        // body runs.
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        Step();
    }
    // Rules and bound managers would otherwise carry over into the next test. The registry is
    // restored too, because tests register scripted managers or take the real ones out.
    ~AdsTest() override {
        Ads::ResetForTests();
        ScriptedAds::RestoreTypeRegistry();
    }

    // Stores the value as if it had been fetched. The tests call Ads::Init or Ads::InitAdManagers
    // afterwards, and it is that call which turns the value into rules.
    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }
    // Writes the stored progress straight into the preferences. Tests that expect Ads to reload on
    // a level change use UserData::SetProgress for the change and this only for the starting
    // level.
    void SetLevel(std::int32_t level) { App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, level); }
    void SetDays(int days) {
        Core::SessionTracker::ResetForTests();
        Core::SessionTracker::Init();  // a session to count from
        Core::SessionTracker::ResetForTests();
        // The extra half day keeps the count of whole days stable while the test runs: for days =
        // 3 the first open lies 3.5 days back, which counts as 3 and is far from both 2 and 4.
        Core::SessionTracker::SaveFirstOpen(Platform::DateTime::UtcNow().AddDays(-days - 0.5));
        Core::SessionTracker::Init();
        ASSERT_EQ(Core::SessionTracker::DaysSinceFirstOpen(), days);
    }
    // The multi-mediation ad units of both mediations, for every type.
    static void ConfigureMultiMediationUnits(bool admobInterstitial = true) {
        auto data = std::make_unique<Core::CorvaneData>();
        data->ApplovinAndroidBannerMultiMediationAdUnitId = "max-banner-multi";
        data->ApplovinAndroidInterstitialMultiMediationAdUnitId = "max-inter-multi";
        data->ApplovinAndroidRewardedMultiMediationAdUnitId = "max-rewarded-multi";
        data->AdMobAndroidBannerMultiMediationAdUnitId = "admob-banner-multi";
        // Leaving out this one id makes the interstitial pair incomplete while banner and rewarded
        // stay configured, which is what the revert test needs.
        if (admobInterstitial) data->AdMobAndroidInterstitialMultiMediationAdUnitId = "admob-inter-multi";
        data->AdMobAndroidRewardedMultiMediationAdUnitId = "admob-rewarded-multi";
        Core::CorvaneData::SetInstanceForTests(std::move(data));
    }
    // The cast is to a reference, so if a placeholder or another manager answers for the name,
    // std::bad_cast ends the test instead of a null pointer being used.
    static ScriptedMaxManager& Max() { return dynamic_cast<ScriptedMaxManager&>(Ads::GetAdManager("max")); }
    static ScriptedAdmobManager& Admob() { return dynamic_cast<ScriptedAdmobManager&>(Ads::GetAdManager("admob")); }
    std::vector<std::string> AdsLines(LogType type) const {
        std::vector<std::string> found;
        for (auto& line : SdkLines(type)) {
            // rfind with position 0 matches only at the start of the line. The prefix is 13
            // characters long, so substr(13) leaves the bare message.
            if (line.rfind("CORVANE/ADS: ", 0) == 0) found.push_back(line.substr(13));
        }
        return found;
    }
};

// ---- The vocabulary ----

TEST(AdVocabularyTest, TypesNameTheirKeysAndANewModifierOverridesNoGate) {
    // The numeric values are checked along with the names, so inserting or reordering an
    // enumerator fails here.
    EXPECT_EQ(static_cast<int>(AdType::Unknown), -1);
    EXPECT_EQ(static_cast<int>(AdType::RewardedInter), 3);
    EXPECT_EQ(AdEventName(AdType::Inter, "_Attempt"), "Inter_Attempt");
    EXPECT_EQ(AdEventName(AdType::Rewarded, "_Loaded"), "Rewarded_Loaded");
    EXPECT_EQ(AdTypeName(AdType::Banner), "Banner");
    EXPECT_EQ(AdTypeName(AdType::RewardedInter), "RewardedInter");
    EXPECT_EQ(static_cast<int>(Mediations::Admob), 2);
    EXPECT_EQ(static_cast<int>(RewardedAttemptResult::Aborted), -1);
    EXPECT_EQ(static_cast<int>(AdAttemptResult::NoFillFirstRequest), -991);

    // In a fresh modifier -1 marks a limit that is not overridden. Zero is a different value: a
    // MinimumLevel of 0 is an explicit level.
    const AdConditionModifier modifier;
    EXPECT_EQ(modifier.MinimumEcpm, -1);
    EXPECT_EQ(modifier.MinimumLevel, -1);
    EXPECT_EQ(modifier.Cooldown, -1);
    EXPECT_FALSE(modifier.IgnoreNoAds);
    EXPECT_TRUE(modifier.ResetCooldown);
    EXPECT_EQ(modifier.MaxAdsPerSession, -1);
}

// ---- Rules and intervals ----

TEST(MediationRuleTest, IntervalsParseToInclusiveBoundsWithOpenEnds) {
    struct Case {
        const char* text;
        std::int32_t lower;
        std::int32_t upper;
    };
    // The text must hold exactly one dash to limit anything. "-50" has an empty left side and
    // gives kMin to 50, while "5" has no dash and "1-2-3" has two, so both come back fully open
    // rather than as an error.
    for (const Case& c : {Case{"-50", kMin, 50}, Case{"301-", 301, kMax}, Case{"51-150", 51, 150}, Case{"", kMin, kMax},
                          Case{"5", kMin, kMax}, Case{"1-2-3", kMin, kMax}, Case{"-", kMin, kMax}, Case{"0-", 0, kMax}}) {
        EXPECT_EQ(AdTypeWrapper::ParseInterval(c.text), std::make_pair(c.lower, c.upper)) << c.text;
    }
    // Sides that are not numbers and numbers beyond int32 throw, unlike a wrong count of dashes.
    // HasReadableIntervals turns the same condition into false and looks at the days interval as
    // well, as the "x-" below shows.
    EXPECT_THROW(AdTypeWrapper::ParseInterval("a-b"), std::invalid_argument);
    EXPECT_THROW(AdTypeWrapper::ParseInterval("1-99999999999"), std::invalid_argument);
    EXPECT_FALSE(AdTypeWrapper::HasReadableIntervals(Rule("max", "", 1, "x-")));
}

TEST(MediationRuleTest, UnlimitedMainRuleAndUniqueMediations) {
    struct Case {
        const char* levels;
        const char* days;
        bool unlimited;
    };
    // IsUnlimited is stricter than the parser: "5" parses to a fully open range, yet a rule
    // carrying it does not count as unlimited. A days interval of "0-" does, as there are no
    // negative days to exclude.
    for (const Case& c : {Case{"-", "0-", true}, Case{"", "", true}, Case{"0-50", "", false}, Case{"", "2-", false},
                          Case{"5", "", false}}) {
        EXPECT_EQ(Rule("max", c.levels, 1, c.days).IsUnlimited(), c.unlimited) << c.levels << " / " << c.days;
    }
    // The empty entry is skipped by both helpers. The main rule is the first unlimited one, here
    // "Max" with its spelling kept, while the unique names come back in lower case and in order of
    // first appearance, so "Max" and "MAX" merge.
    const MediationRule::Rules rules{std::nullopt, Rule("Max"), Rule("admob", "0-"), Rule("MAX", "1-5")};
    ASSERT_NE(MediationRule::GetMainRule(rules), nullptr);
    EXPECT_EQ(MediationRule::GetMainRule(rules)->mediationName, "Max");
    EXPECT_EQ(MediationRule::GetMainRule({Rule("max", "1-")}), nullptr);
    EXPECT_THAT(MediationRule::GetUniqueMediations(rules), ElementsAre("max", "admob"));
}

TEST(MediationRuleTest, TheRemoteRecordReadsLogicInAnyCaseAndKeepsMissingArraysAbsent) {
    const auto config = Tools::CorvaneJson::Deserialize<MediationConfig>(
        R"({"InterstitialRules":[{"mediationName":"admob","constraintLogic":"or","multiplier":2},)"
        R"({"mediationName":"max","constraintLogic":"xor"},null]})");
    EXPECT_FALSE(config.BannerRules.has_value());
    EXPECT_FALSE(config.RewardedRules.has_value());
    ASSERT_TRUE(config.InterstitialRules.has_value());
    ASSERT_EQ(config.InterstitialRules->size(), 3u);
    EXPECT_EQ((*config.InterstitialRules)[0]->constraintLogic, LogicalExpression::OR);
    EXPECT_EQ((*config.InterstitialRules)[0]->multiplier, 2.0f);
    // An unknown word such as "xor" falls back to AND instead of failing the whole record.
    EXPECT_EQ((*config.InterstitialRules)[1]->constraintLogic, LogicalExpression::AND);
    // A null in the array keeps its place as an empty optional, so code that walks the rules has
    // to test each entry before using it.
    EXPECT_FALSE((*config.InterstitialRules)[2].has_value());
}

TEST(MediationRuleTest, TheAdminConfigsShareOneRuleArray) {
    const MediationConfig single = MediationConfig::GetSingleMediationConfig("admob");
    ASSERT_EQ(single.BannerRules->size(), 1u);
    EXPECT_EQ((*single.RewardedRules)[0]->mediationName, "admob");
    EXPECT_EQ((*single.RewardedRules)[0]->multiplier, 1.0f);
    const MediationConfig sample = MediationConfig::GetSampleMediationConfig("max", "admob");
    ASSERT_EQ(sample.InterstitialRules->size(), 5u);
    std::vector<std::string> levels;
    std::vector<float> multipliers;
    for (const auto& rule : *sample.InterstitialRules) {
        levels.push_back(rule->levelInterval);
        multipliers.push_back(rule->multiplier);
    }
    // The unlimited rule comes first and the four bands after it meet without gap or overlap:
    // level 50 belongs to "-50" and level 51 to "51-150".
    EXPECT_THAT(levels, ElementsAre("", "-50", "51-150", "151-300", "301-"));
    EXPECT_THAT(multipliers, ElementsAre(1.0f, 5.0f, 2.0f, 1.5f, 1.1f));
}

TEST_F(AdsTest, ARuleCombinesItsLevelAndDaysTestsByItsLogic) {
    ScriptedAdManager manager;
    // Both wrappers are built once and asked repeatedly, so IsActive has to read level and days at
    // the time of the call.
    const InterstitialWrapper both(Rule("max", "51-150", 1, "3-"), &manager);
    const InterstitialWrapper either(Rule("max", "51-150", 1, "3-", LogicalExpression::OR), &manager);
    SetLevel(60);
    SetDays(3);
    EXPECT_TRUE(both.IsActive());
    SetDays(2);
    EXPECT_FALSE(both.IsActive());
    // Level 10 lies outside 51 to 150, but 3 days meet "3-", and under OR one passing test is
    // enough. Further down, level 60 with 0 days passes by level alone, and level 10 with 0 days
    // fails both.
    SetLevel(10);
    SetDays(3);
    EXPECT_TRUE(either.IsActive());
    SetLevel(60);
    SetDays(0);
    EXPECT_TRUE(either.IsActive());
    SetLevel(10);
    EXPECT_FALSE(either.IsActive());

    manager.interstitial.ecpm = 4.5;
    // The multiplier scales the eCPM, so 4.5 times 0 gives 0 and the rule can only win when
    // nothing else bids higher.
    EXPECT_EQ(InterstitialWrapper(Rule("max", "", 0), &manager).GetEffectiveCPM(), 0.0);
    EXPECT_THAT(AdsLines(LogType::Info),
                Contains("Interstitial rule is set for Scripted | Level Interval: 51 - 150 OR Days Interval: 3 - 2147483647"));
}

// ---- Managers ----

TEST_F(AdsTest, ManagersAreFoundByNameOnceEachAndFallBackToMaxThenThePlaceholder) {
    ScriptedAds::WithoutRealAdManagers();
    Internal::IAdManager& none = Ads::GetAdManager("max");
    EXPECT_NE(dynamic_cast<Internal::AdManagerPlaceholder*>(&none), nullptr) << "no adapter in the build";
    // An unknown name and an empty one get the very same placeholder object, not a new one each
    // time.
    EXPECT_EQ(&Ads::GetAdManager("levelplay"), &none);
    EXPECT_EQ(&Ads::GetAdManager(""), &none);

    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    // This name was answered with the placeholder a moment ago. Getting max now shows that an
    // earlier fallback does not stick once an adapter is registered.
    EXPECT_EQ(&Ads::GetAdManager("levelplay"), &Max()) << "a missing adapter binds max when present";
    EXPECT_EQ(&Ads::GetAdManager("ADMOB"), &Admob());
    EXPECT_EQ(&Ads::GetAdManager("AdMob"), &Admob());
    // Several lookups in different spellings have been made by now, and each manager was still
    // initialized once.
    EXPECT_EQ(Max().initializations, 1);
    EXPECT_EQ(Admob().initializations, 1);
    EXPECT_EQ(&Ads::GetAdManager("Placeholder"), &none);

    // Part of a name in any case is enough here: "MOB" occurs in admob but not in max.
    Ads::ShowTestSuite("MOB");
    EXPECT_EQ(Admob().testPanels, 1);
    EXPECT_EQ(Max().testPanels, 0);
}

// ---- Rebuilds ----

TEST_F(AdsTest, BannersKeepTheirMainRuleAndLimitedRulesGainTheDefaultAfterThem) {
    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    ConfigureMultiMediationUnits();
    Remote("CRV_mediation_rules",
           R"({"BannerRules":[{"mediationName":"admob","levelInterval":"0-100"},{"mediationName":"max"}],)"
           R"("InterstitialRules":[{"mediationName":"admob","levelInterval":"51-150","multiplier":2}]})");
    // The admob banner rule goes because banners keep only the main rule. The single interstitial
    // rule is limited to 51-150, so a default rule is appended to cover the other levels, which
    // makes two.
    Ads::InitAdManagers();
    EXPECT_EQ(Ads::BannerRuleCount(), 1u);
    EXPECT_EQ(Ads::InterstitialRuleCount(), 2u);
    EXPECT_EQ(Ads::RewardedRuleCount(), 1u) << "absent: the default rule";
    EXPECT_FALSE(Ads::BannerMultipleMediation()) << "one mediation left";
    EXPECT_TRUE(Ads::InterstitialMultipleMediation());

    SetLevel(10);
    // The high eCPM shows that an inactive rule is left out before prices are compared: 50 times 2
    // would win easily, but level 10 is outside 51-150.
    Admob().interstitial.ecpm = 50;
    EXPECT_EQ(Ads::Banner(), &Max().banner);
    EXPECT_EQ(Ads::Interstitial(), &Max().interstitial) << "only the default rule is active at level 10";
    // Only the stored level changes, with no rebuild in between, so the choice is made afresh at
    // each lookup.
    SetLevel(60);
    EXPECT_EQ(Ads::Interstitial(), &Admob().interstitial);
    EXPECT_EQ(Max().bannerLoads, 1);
    EXPECT_EQ(Admob().interstitialLoads, 1);
    EXPECT_EQ(Admob().bannerLoads, 0) << "its banner rule was dropped";
}

TEST_F(AdsTest, TheHighestEffectiveEcpmWinsAndTiesKeepTheEarlierRule) {
    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    ConfigureMultiMediationUnits();
    Remote("CRV_mediation_rules", R"({"InterstitialRules":[{"mediationName":"max"},{"mediationName":"admob","multiplier":2}]})");
    Ads::InitAdManagers();
    ASSERT_EQ(Ads::InterstitialRuleCount(), 2u);

    EXPECT_EQ(Ads::Interstitial(), &Max().interstitial) << "nothing loaded: the first active rule";
    Max().interstitial.ecpm = 3.0;
    // 1.6 times the multiplier 2 is 3.2 and beats 3.0, although the plain eCPM is lower. The log
    // is cleared first because the expectation below allows exactly one line for the lookup.
    Admob().interstitial.ecpm = 1.6;
    ClearLog();
    EXPECT_EQ(Ads::Interstitial(), &Admob().interstitial);
    EXPECT_THAT(AdsLines(LogType::Info), ElementsAre("Best Interstitial eCPM: 1.6 from Admob (multiplier: 2 multiplied: 3.2)"));
    // 1.5 times 2 is exactly 3.0 in floating point, a true tie, so a later rule must be strictly
    // higher to replace an earlier one.
    Admob().interstitial.ecpm = 1.5;
    EXPECT_EQ(Ads::Interstitial(), &Max().interstitial) << "3.0 against 3.0";
}

TEST_F(AdsTest, MultiMediationWithoutItsAdUnitsRevertsToTheDefaultRules) {
    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    ConfigureMultiMediationUnits(/*admobInterstitial=*/false);
    Remote("CRV_mediation_rules",
           R"({"InterstitialRules":[{"mediationName":"admob","levelInterval":"-50","multiplier":5},{"mediationName":"max"}]})");
    Ads::InitAdManagers();
    // One missing ad unit discards both configured interstitial rules, not just the admob one, and
    // leaves the single default rule. That is why admob's eCPM of 9 below has no effect.
    EXPECT_EQ(Ads::InterstitialRuleCount(), 1u);
    EXPECT_FALSE(Ads::InterstitialMultipleMediation());
    EXPECT_THAT(AdsLines(LogType::Info),
                Contains("Interstitial multi mediation ad units not properly configured, reverting to default mediation. "
                         "Max ready: True, AdMob ready: False"));
    Admob().interstitial.ecpm = 9;
    EXPECT_EQ(Ads::Interstitial(), &Max().interstitial);

    // A single admob rule without its plain ad unit.
    Remote("CRV_mediation_rules", R"({"RewardedRules":[{"mediationName":"admob"}]})");
    // A second call rebuilds the rules from the new value without a reset. The data set above
    // holds only multi-mediation ids for admob, so a rule list that uses admob alone finds no ad
    // unit.
    Ads::InitAdManagers();
    EXPECT_EQ(Ads::RewardedVideo(), &Max().rewarded);
    EXPECT_THAT(AdsLines(LogType::Info), Contains("AdMob rewarded ad units not configured, reverting to default mediation."));
}

TEST_F(AdsTest, ARuleWithAnUnreadableIntervalIsDroppedAndTheRebuildFinishes) {
    ScriptedAds::RegisterScriptedMax();
    Remote("CRV_mediation_rules",
           R"({"BannerRules":[{"mediationName":"max","levelInterval":"a-b"}],)"
           R"("InterstitialRules":[{"mediationName":"max","levelInterval":"a-b"},{"mediationName":"max","levelInterval":"-20","multiplier":3}]})");
    Ads::InitAdManagers();
    EXPECT_EQ(Ads::BannerRuleCount(), 1u) << "the default rule";
    // Losing the unreadable rule does not cost its neighbour. The "-20" rule remains, and being
    // limited it gets the default rule after it.
    EXPECT_EQ(Ads::InterstitialRuleCount(), 2u) << "the -20 rule, then the default one";
    EXPECT_EQ(Ads::RewardedRuleCount(), 1u);
    EXPECT_EQ(AdsLines(LogType::Error).size(), 2u);
    EXPECT_THAT(AdsLines(LogType::Error),
                Contains("Banner rule for max dropped: its intervals do not read (Level Interval: \"a-b\", Days Interval: \"\")"));
    // Two rules are bound to the same manager here, and the manager is still loaded once.
    EXPECT_EQ(Max().interstitialLoads, 1);
}

TEST_F(AdsTest, BeforeEarlyInitNothingAnswersAndThePlaceholderStageAnswersAtOnce) {
    EXPECT_EQ(Ads::Interstitial(), nullptr);
    EXPECT_THAT(AdsLines(LogType::Error), ElementsAre("No active Interstitial configurations found!"));

    Ads::EarlyInit();
    Internal::IInterstitialController* interstitial = Ads::Interstitial();
    ASSERT_NE(interstitial, nullptr);
    EXPECT_EQ(interstitial->CanShow({}), AdAttemptResult::NotReady);
    ASSERT_NE(Ads::RewardedVideo(), nullptr);
    // The rewarded placeholder reports ready even though no ad exists, whereas the interstitial
    // one answers NotReady.
    EXPECT_TRUE(Ads::RewardedVideo()->IsReady());
    ASSERT_NE(Ads::Banner(), nullptr);
    EXPECT_FALSE(Ads::Banner()->OnScreen());
    // NaN times 0 would be NaN in floating point, yet the logged product is 0, so a zero
    // multiplier yields 0 whatever the eCPM is.
    EXPECT_THAT(AdsLines(LogType::Info), Contains("Best Interstitial eCPM: NaN from Placeholder (multiplier: 0 multiplied: 0)"));
}

TEST_F(AdsTest, AFailingLoadIsLoggedAndTheOtherManagersStillLoad) {
    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    ConfigureMultiMediationUnits();
    Remote("CRV_mediation_rules",
           R"({"RewardedRules":[{"mediationName":"admob","levelInterval":"-5"},{"mediationName":"admob"},{"mediationName":"max"}]})");
    // The lookup creates the manager before the rebuild, and InitAdManagers has to reuse that same
    // object for the flag to take effect.
    Admob().failLoads = true;
    Ads::InitAdManagers();
    // Two rules name admob, yet it gets one load call. The failure is logged under the EXEC tag,
    // so the check below reads SdkLines rather than AdsLines.
    EXPECT_EQ(Admob().rewardedLoads, 1) << "once per manager";
    EXPECT_EQ(Max().rewardedLoads, 1);
    EXPECT_THAT(SdkLines(LogType::Error), Contains("CORVANE/EXEC: controllerLoadAction method is broken."));
}

// ---- Init ----

TEST_F(AdsTest, InitFollowsProgressUntilTheMinimumLevelsAndReloadsOnEveryStatusChange) {
    ScriptedAds::RegisterScriptedMax();
    Remote("CRV_banner_config", R"({"min_level":10})");
    Remote("CRV_inter_config", R"({"min_level":5})");
    SetLevel(3);
    Ads::Init();
    ScriptedMaxManager& max = Max();
    EXPECT_EQ(max.bannerLoads, 1);
    EXPECT_EQ(max.interstitialLoads, 1);

    // The interstitial minimum is 5 and the reload comes at 4, in step with the manager, which
    // installs the real interstitial one level early.
    Core::UserData::SetProgress(4);  // one level before the interstitial minimum
    EXPECT_EQ(max.interstitialLoads, 2);
    Core::UserData::SetProgress(5);
    EXPECT_EQ(max.interstitialLoads, 2) << "it stopped following";
    Core::UserData::SetProgress(9);
    // A reload covers every ad type, so the one triggered for the interstitial at level 4 raised
    // the banner count from 1 to 2 as well.
    EXPECT_EQ(max.bannerLoads, 2) << "only the interstitial check reloaded so far";
    Core::UserData::SetProgress(10);
    EXPECT_EQ(max.bannerLoads, 3);
    Core::UserData::SetProgress(11);
    EXPECT_EQ(max.bannerLoads, 3);

    Core::UserData::SetNoAds();
    EXPECT_EQ(max.bannerLoads, 4);
    Core::UserData::SetPro();
    EXPECT_EQ(max.bannerLoads, 5);
    Tools::PlayPassManager::SetActiveForTests(true);
    // The six loads are Init, level 4, level 10, no-ads, pro and Play Pass.
    EXPECT_EQ(max.rewardedLoads, 6);
    EXPECT_THAT(Reports().CustomKeys(), Contains(std::pair<std::string, std::string>("last_corvane_event_1", "ads_init")));
}

TEST_F(AdsTest, ProgressWithinOneLevelOfTheInterstitialMinimumIsNotFollowed) {
    ScriptedAds::RegisterScriptedMax();
    Remote("CRV_inter_config", R"({"min_level":5})");
    SetLevel(4);
    Ads::Init();
    // Level 4 is already within one level of the minimum 5, so Init loaded what was needed and
    // level 5 adds no reload.
    Core::UserData::SetProgress(5);
    EXPECT_EQ(Max().interstitialLoads, 1);

    Ads::PrepareForLowLevelInterstitial();
    EXPECT_FALSE(Ads::LowLevelInterstitialPreparation()) << "less than two levels short";
}

TEST_F(AdsTest, EarlyInterstitialPreparationReloadsOnceAndStopsFollowingProgress) {
    ScriptedAds::RegisterScriptedMax();
    Remote("CRV_inter_config", R"({"min_level":5})");
    SetLevel(2);
    Ads::Init();
    // Level 2 is three short of the minimum 5, enough for the early preparation, which reloads at
    // once.
    Ads::PrepareForLowLevelInterstitial();
    EXPECT_TRUE(Ads::LowLevelInterstitialPreparation());
    EXPECT_EQ(Max().interstitialLoads, 2);
    Ads::PrepareForLowLevelInterstitial();
    // Without the preparation this step would reload, as level 4 does in the test that follows
    // progress.
    Core::UserData::SetProgress(4);
    EXPECT_EQ(Max().interstitialLoads, 2) << "armed once; progress is no longer followed";
}

TEST_F(AdsTest, TheFirstFetchRebuildsOnceOnlyWhenInitCameFirst) {
    ScriptedAds::RegisterScriptedMax();
    Ads::Init();
    EXPECT_EQ(Max().interstitialLoads, 1);
    // Init ran with no fetched rules, so the first fetch has to rebuild. The "-3" rule is limited
    // and gets the default rule beside it, giving two.
    FetchWith({{"CRV_mediation_rules", R"({"InterstitialRules":[{"mediationName":"max","levelInterval":"-3"}]})"}});
    EXPECT_EQ(Max().interstitialLoads, 2);
    EXPECT_EQ(Ads::InterstitialRuleCount(), 2u) << "the fetched rules";
}

TEST_F(AdsTest, InitAfterTheFirstFetchRegistersNoFetchListener) {
    ScriptedAds::RegisterScriptedMax();
    FetchWith({{"CRV_mediation_rules", R"({"InterstitialRules":[{"mediationName":"max","levelInterval":"-3"}]})"}});
    Ads::Init();
    EXPECT_EQ(Ads::InterstitialRuleCount(), 2u);
    EXPECT_EQ(Max().interstitialLoads, 1);
    // If Init had registered a listener after the fetch, this second round would raise the load
    // count to 2.
    Manager().InvokeCallbacks();  // the fetch listeners run again
    EXPECT_EQ(Max().interstitialLoads, 1);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
