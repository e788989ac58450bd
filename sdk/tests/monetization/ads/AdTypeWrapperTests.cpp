/*
 * Checks how ad wrappers compete and reload. A wrapper joins a mediation rule, an ad manager and a
 * way to reach its controller; the static functions then go through a list of wrappers, skip those
 * whose rule does not hold and compare the loaded eCPM times the rule's multiplier. Controllers
 * and managers are plain local objects here and must outlive the wrappers that point to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/LogEntry.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/AdTypeWrapper.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct TestController {
    double ecpm = 0;
    // The template reads the price through this method, so any controller type has to provide it.
    double LoadedAdEcpm() const { return ecpm; }
};
class MaxAdManager final : public BaseAdManager {
public:
    // The log shows the network without the suffix: "MaxAdManager" appears as "Max".
    std::string_view ClassName() const override { return "MaxAdManager"; }
};
class LevelPlayAdManager final : public BaseAdManager {
public:
    std::string_view ClassName() const override { return "LevelPlayAdManager"; }
};

// Passes itself to the template, so that the base can read FORMAT_NAME for its log lines.
class InterstitialWrapper final : public AdTypeWrapperOf<TestController, InterstitialWrapper> {
public:
    static constexpr std::string_view FORMAT_NAME = "Interstitial";
    InterstitialWrapper(const MediationRule& rule, BaseAdManager* manager, TestController* controller)
        : AdTypeWrapperOf(rule, manager) {
        controllerGetter = [controller] { return controller; };
    }
};

class AdTypeWrapperTest : public Tests::CorvaneFixture {
protected:
    AdTypeWrapperTest() { Core::Log::SetLogRate(Core::LogLevel::Verbose); }
    MaxAdManager max;
    LevelPlayAdManager levelPlay;
};

TEST_F(AdTypeWrapperTest, TheBestActiveControllerByEffectiveEcpmWinsTiesGoToTheEarlier) {
    TestController a{2.0}, b{1.0}, c{4.0};
    InterstitialWrapper first({2.0f}, &max, &a);      // 4
    InterstitialWrapper second({1.0f}, &levelPlay, &c);  // 4: a tie, the first stays
    // Would win with 1 times 10, but its rule asks for levels 5 to 9, which the user has not
    // reached.
    InterstitialWrapper inactive({10.0f, 5, 9}, &max, &b);
    Step();
    EXPECT_EQ(InterstitialWrapper::GetBestAdController({&inactive, &first, &second}), &a);
    const auto lines = SdkLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CORVANE/ADS: Best Interstitial eCPM: 2 from Max (multiplier: 2 multiplied: 4)"),
              lines.end());

    TestController zero{0};
    InterstitialWrapper only({1.0f}, &max, &zero);
    // A controller with nothing to offer is still chosen when it is the only active one; zero does
    // not mean "none".
    EXPECT_EQ(InterstitialWrapper::GetBestAdController({&only}), &zero);  // whatever its eCPM
}

TEST_F(AdTypeWrapperTest, NoActiveWrapperGivesNoneWithTheFormatInTheError) {
    TestController a{2.0};
    InterstitialWrapper inactive({1.0f, 5, 9}, &max, &a);
    Step();
    // Callers must expect null when no rule holds; it comes with an error line, not an exception.
    EXPECT_EQ(InterstitialWrapper::GetBestAdController({&inactive}), nullptr);
    EXPECT_EQ(SdkLines(Platform::Engine::LogType::Error),
              (std::vector<std::string>{"CORVANE/ADS: No active Interstitial configurations found!"}));
}

// The rule reads as multiplier, level range, day range and evaluator. Level 7 lies in 5 to 9 and
// day 0 in 0 to 3, so the first holds. Days 1 to 3 fail, which sinks the default combination but
// not Or. With levels 8 to 9 both parts fail, and so does Or.
TEST_F(AdTypeWrapperTest, RulesCombineLevelsAndDaysByTheirEvaluator) {
    TestController a;
    Step();
    Core::UserData::SetProgress(7);  // active days stay 0
    EXPECT_TRUE(InterstitialWrapper({1, 5, 9, 0, 3}, &max, &a).IsActive());
    EXPECT_FALSE(InterstitialWrapper({1, 5, 9, 1, 3}, &max, &a).IsActive());
    EXPECT_TRUE(InterstitialWrapper({1, 5, 9, 1, 3, LogicalEvaluator::Or}, &max, &a).IsActive());
    EXPECT_FALSE(InterstitialWrapper({1, 8, 9, 1, 3, LogicalEvaluator::Or}, &max, &a).IsActive());
}

TEST_F(AdTypeWrapperTest, EachNetworkIsReloadedOnceAndAFailingLoadStopsNoOther) {
    TestController a;
    std::vector<std::string> loads;
    // The first and third wrappers share a manager, so they count as one network.
    InterstitialWrapper one({1}, &max, &a), two({1}, &levelPlay, &a), three({1}, &max, &a);
    one.controllerLoadAction = [&] {
        loads.push_back("max");
        throw std::runtime_error("load failed");
    };
    two.controllerLoadAction = [&] { loads.push_back("levelplay"); };
    three.controllerLoadAction = [&] { loads.push_back("max again"); };
    Step();
    InterstitialWrapper::ReloadAllControllers({&one, &two, &three});
    // "max again" is absent although the first load threw: a network counts as handled once tried,
    // and the exception does not reach the caller.
    EXPECT_EQ(loads, (std::vector<std::string>{"max", "levelplay"}));
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
