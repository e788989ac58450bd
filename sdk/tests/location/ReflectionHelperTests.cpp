/*
 * Checks how ReflectionHelper turns the engine platform into a word, finds the locator for that
 * word and creates services from the type names the locator gives. ResetForTests drops the current
 * locator and either forces a word or, without an argument, lets the running application decide. A
 * locator pairs each service base with one implementation name and uses the placeholder where the
 * platform's own class is not registered. The type registry is process-wide, so a class added by
 * one test is still there for the next.
 */
#include "sdk/core/location/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/LogEntry.h"
#include "sdk/core/location/AssemblyLocatorAndroid.h"
#include "sdk/core/location/AssemblyLocatorPlaceholder.h"
#include "sdk/core/location/AutoRotationDetectorPlaceholder.h"
#include "sdk/core/location/BaseAssemblyLocator.h"
#include "sdk/core/location/BaseAutoRotationDetector.h"
#include "sdk/core/location/ServiceNames.h"
#include "sdk/core/logging/BaseLog.h"
#include "sdk/core/logging/LogPlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::LogType;

// An Android implementation that this build carries, as the Android module would register it.
class FakeAutoRotationDetectorAndroid final : public BaseAutoRotationDetector {
public:
    // The registry knows the class by this name, not by its C++ name; it is the one the Android
    // locator looks for.
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Core.Internal.AutoRotationDetectorAndroid";
    // Differs from the placeholder detector, which answers true.
    bool AutoRotationEnabled() const override { return false; }
};

using ReflectionHelperTest = Tests::CorvaneFixture;

// The asked word is kept as the suffix even when its platform has no classes in the build; only
// the services fall back to placeholders.
TEST_F(ReflectionHelperTest, APlatformWithoutItsModuleServesEveryBaseByItsPlaceholder) {
    for (const char* word : {"Placeholder", "Editor", "IOS"}) {
        ReflectionHelper::ResetForTests(word);
        EXPECT_EQ(ReflectionHelper::PlatformSuffix(), word);
        // Fetched anew in each round, because the reset above replaces the locator that owns the
        // table.
        const auto& map = ReflectionHelper::Locator().ServiceTypes();
        // An ASSERT, since the loop uses the same index on ServiceNames::All and must not run with
        // a table of another size.
        ASSERT_EQ(map.size(), 23u);
        for (std::size_t i = 0; i < map.size(); ++i) {
            // The table keeps the order of ServiceNames::All, so a new service has to take the
            // same position in both.
            EXPECT_EQ(map[i].first, ServiceNames::All[i].Base);
            EXPECT_EQ(map[i].second, ServiceNames::All[i].Placeholder) << word;
        }
    }
}

TEST_F(ReflectionHelperTest, TheDesktopLocatorIsFoundByNameInTheCoreModule) {
    ReflectionHelper::ResetForTests("Placeholder");
    EXPECT_EQ(Platform::TypeOf<AssemblyLocatorPlaceholder>().FullName(),
              "Lanmere.Corvane.Core.Internal.AssemblyLocatorPlaceholder");
    // The locator is itself created from its registered name, so the cast confirms that the name
    // led to the right class.
    EXPECT_NE(dynamic_cast<AssemblyLocatorPlaceholder*>(&ReflectionHelper::Locator()), nullptr);
}

TEST_F(ReflectionHelperTest, AndroidServesItsClassesThatExistAndKeepsThePlaceholdersElse) {
    ReflectionHelper::ResetForTests();  // the fixture's application presents itself as Android
    EXPECT_EQ(ReflectionHelper::PlatformSuffix(), "Android");
    EXPECT_NE(dynamic_cast<AssemblyLocatorAndroid*>(&ReflectionHelper::Locator()), nullptr);
    const auto& locator = ReflectionHelper::Locator();
    EXPECT_EQ(locator.GetServiceType("Lanmere.Corvane.Core.Internal.BaseLog"),
              "Lanmere.Corvane.Core.Internal.LogPlaceholder");
    EXPECT_EQ(locator.GetServiceType("Lanmere.Corvane.Core.BaseMonoManager"),
              "Lanmere.Corvane.Core.MonoManagerPlaceholder");
    EXPECT_EQ(locator.GetServiceType("Lanmere.Corvane.Tools.Internal.BaseNativeData"),
              "Lanmere.Corvane.Tools.Internal.NativeDataPlaceholder");

    // Once the build carries an Android class (here a stand-in, unless the real one is registered),
    // the Android locator serves it.
    auto& registry = Platform::TypeRegistry::Global();
    // The registry outlives the test, so a repeated run in the same process would otherwise add
    // the class twice.
    if (registry.Find(FakeAutoRotationDetectorAndroid::SystemTypeName) == nullptr) {
        registry.Add<FakeAutoRotationDetectorAndroid, BaseAutoRotationDetector>("Corvane.Android");
    }
    // Makes the Android locator anew after the registration, so that its choice takes the added
    // class into account.
    ReflectionHelper::ResetForTests();
    EXPECT_EQ(ReflectionHelper::GetServiceType(Platform::TypeOf<BaseAutoRotationDetector>()).Name(),
              "AutoRotationDetectorAndroid");
    EXPECT_NE(ReflectionHelper::GetServiceInstance<BaseAutoRotationDetector>(), nullptr);
    // The logger, the hub and the country-tier tracker stay placeholders on Android.
    EXPECT_EQ(ReflectionHelper::Locator().GetServiceType("Lanmere.Corvane.GameData.Internal.BaseCountryTierTracker"),
              "Lanmere.Corvane.GameData.Internal.CountryTierTrackerPlaceholder");
}

TEST_F(ReflectionHelperTest, EachInstanceIsNewAndAnnounced) {
    ReflectionHelper::ResetForTests("Placeholder");
    // Creating the locator or earlier services may have written lines; the count below should
    // cover just the two detectors.
    ClearLog();
    auto first = ReflectionHelper::GetServiceInstance<BaseAutoRotationDetector>();
    auto second = ReflectionHelper::GetServiceInstance<BaseAutoRotationDetector>();
    // Instances are not shared or cached: the caller owns each one, and two requests give two
    // objects and two log entries.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->AutoRotationEnabled());
    EXPECT_NE(dynamic_cast<AutoRotationDetectorPlaceholder*>(first.get()), nullptr);
    EXPECT_EQ(CountEntries(LogType::Debug, "Instance created: AutoRotationDetectorPlaceholder"), 2);
    auto logger = ReflectionHelper::GetServiceInstance<BaseLog>();
    EXPECT_NE(dynamic_cast<LogPlaceholder*>(logger.get()), nullptr);
}

TEST_F(ReflectionHelperTest, OnlyServiceBasesMayBeAskedFor) {
    // The fixture class serves as a type that is no service base; asking for it throws instead of
    // returning null or a placeholder.
    EXPECT_THROW(ReflectionHelper::GetServiceType(Platform::TypeOf<ReflectionHelperTest>()), std::out_of_range);
}

// One input pair for PlatformWordFor, with the word it should give.
struct WordCase {
    bool editor;
    const char* platform;
    const char* word;
};

class PlatformWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(PlatformWordTest, TheWordFollowsTheEnginePlatform) {
    EXPECT_EQ(ReflectionHelper::PlatformWordFor(GetParam().editor, GetParam().platform), GetParam().word);
}

// The editor flag wins over the platform: Android inside the editor gives "Editor". Outside it,
// Android and IPhonePlayer have words of their own, and the desktop players share "Placeholder".
INSTANTIATE_TEST_SUITE_P(Platforms, PlatformWordTest,
                         ::testing::Values(WordCase{true, "Android", "Editor"}, WordCase{false, "Android", "Android"},
                                           WordCase{false, "IPhonePlayer", "IOS"},
                                           WordCase{false, "LinuxPlayer", "Placeholder"},
                                           WordCase{false, "WindowsPlayer", "Placeholder"}));

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
