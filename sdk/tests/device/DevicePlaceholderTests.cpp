/*
 * Pins down what the device facades answer when only placeholders stand behind them: neutral
 * defaults first, then facts that a test sets and a reset takes away. NativeData, DeviceClassifier
 * and PreciseLocale each pass their calls to one shared instance, so a fact set through Current()
 * shows up in the matching facade. GeoLocation has no such instance here and takes its answer
 * directly through SetAnswer.
 */
#include <gtest/gtest.h>

#include "sdk/device/DeviceClassifier.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

class DevicePlaceholderTest : public Tests::CorvaneFixture {
protected:
    // Covers all four because each holds its facts separately; one left out would go on answering
    // what a test had set.
    static void ResetAll() {
        NativeData::ResetInstance();
        DeviceClassifier::ResetInstance();
        PreciseLocale::ResetInstance();
        GeoLocation::Reset();
    }
};

TEST_F(DevicePlaceholderTest, NeutralAnswersWithoutPlatformServices) {
    using Platform::Engine::LogType;
    EXPECT_EQ(NativeData::ScreenSize(), (Internal::BaseNativeData::Size{1080, 1920}));  // the engine's screen
    EXPECT_EQ(NativeData::InstallSource(), Core::Store::Unknown);
    EXPECT_EQ(NativeData::InstallerPackageName(), "");
    EXPECT_EQ(NativeData::VersionCode(), "1.0.0");
    EXPECT_EQ(NativeData::StoreURL(), "https://play.google.com/store/apps/details?id=com.lanmere.sovi");
    EXPECT_FALSE(NativeData::IsTablet());
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Engine::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(NativeData::PrefsCount(), 0);
    // A negative score goes together with the class Unknown, so it marks a device without a
    // rating, not a very slow one.
    EXPECT_EQ(DeviceClassifier::Score(), -1.0);
    EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Unknown);
    EXPECT_EQ(PreciseLocale::GetRegion(), "US");
    // The location still names a country while it is not confident. IsConfident is what tells this
    // default "US" from a real answer.
    EXPECT_FALSE(GeoLocation::IsConfident());
    EXPECT_EQ(GeoLocation::GetLocationData(), (LocationData{"US", "", false}));
    // The locator makes each once; Android has no implementation of these in this build.
    EXPECT_EQ(CountEntries(LogType::Debug, "Instance created: NativeDataPlaceholder"), 1);
    EXPECT_EQ(CountEntries(LogType::Debug, "Instance created: DeviceClassifierPlaceholder"), 1);
    EXPECT_EQ(CountEntries(LogType::Debug, "Instance created: PreciseLocalePlaceholder"), 1);
}

TEST_F(DevicePlaceholderTest, FactsSetOnThePlaceholdersAreAnsweredUntilReset) {
    Internal::NativeDataPlaceholder::Current()->SetScreenSize({1080, 2400});
    Internal::NativeDataPlaceholder::Current()->SetInstallSource(Core::Store::PlayStore);
    DeviceClassifierPlaceholder::Current()->SetDeviceClass(DeviceClass::Tier2);
    Internal::PreciseLocalePlaceholder::Current()->SetRegion("TR");
    // The second argument is what IsConfident answers afterwards; it is separate from the location
    // data.
    GeoLocation::SetAnswer({"DE", "BE", true}, true);

    EXPECT_EQ(NativeData::ScreenSize(), (Internal::BaseNativeData::Size{1080, 2400}));
    EXPECT_EQ(Core::StoreName(NativeData::InstallSource()), "PlayStore");
    EXPECT_EQ(DeviceClassName(DeviceClassifier::GetDeviceType()), "Tier2");
    EXPECT_EQ(PreciseLocale::GetRegion(), "TR");
    EXPECT_TRUE(GeoLocation::IsConfident());
    EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, "DE");

    ResetAll();
    EXPECT_EQ(NativeData::ScreenSize(), (Internal::BaseNativeData::Size{1080, 1920}));  // the engine's screen
    EXPECT_EQ(PreciseLocale::GetRegion(), "US");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
