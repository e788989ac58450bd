/*
 * Checks the conditions attached to default config values: how the app id, version and country
 * parts are picked out of an expression, and when the whole condition holds. Parsing happens in
 * the constructor, and the version test takes the running version as an argument, so both are
 * tested without the fixture. The last test uses the fixture because the full check reads the app
 * id, the located country and the device region.
 */
#include "sdk/analytics/RemoteConfigsDefaultCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

TEST(RemoteConfigsDefaultCondition, ParsesTheThreeMarkers) {
    // The comparator is the text between "app.version." and the opening parenthesis, here ">=".
    const RemoteConfigsDefaultCondition condition(
        "late", "app.id == 'com.lanmere.game' && app.version.>=(['1.4.0']) && device.country in ['US', 'GB']");
    EXPECT_EQ(condition.Name, "late");
    EXPECT_EQ(condition.PlatformId, "com.lanmere.game");
    EXPECT_EQ(condition.Version, "1.4.0");
    EXPECT_EQ(condition.VersionComparator, ">=");
    EXPECT_EQ(condition.Countries, (std::vector<std::string>{"US", "GB"}));

    // Each marker is present but malformed: an unclosed quote, a version without brackets and
    // quotes, and a country without a list. The fields become empty rather than half filled, and
    // the comparator is emptied along with the version.
    const RemoteConfigsDefaultCondition broken("broken", "app.id == 'unclosed && app.version.>=(1.0) && device.country");
    EXPECT_EQ(broken.PlatformId, "");
    EXPECT_EQ(broken.Version, "");
    EXPECT_EQ(broken.VersionComparator, "");
    EXPECT_TRUE(broken.Countries.empty());
    // An absent app id marker leaves no value at all, which is distinct from the empty text of a
    // malformed one above.
    EXPECT_FALSE(RemoteConfigsDefaultCondition("none", "device.country in ['US']").PlatformId.has_value());
}

struct VersionCase {
    const char* comparator;
    const char* wanted;
    const char* running;
    bool holds;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.running << " " << c.comparator << " " << c.wanted; }

class VersionConditionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionConditionTest, ComparesComponentsAsNumbers) {
    const VersionCase& c = GetParam();
    const RemoteConfigsDefaultCondition condition(
        "v", "app.id == 'x' && app.version." + std::string(c.comparator) + "(['" + c.wanted + "'])");
    // Only the version part is asked for, so the app id 'x' in the expression plays no role.
    EXPECT_EQ(condition.IsVersionConditionMet(c.running), c.holds);
}

// Components compare as numbers, so 1.9.5 is below 1.10 because 9 is less than 10. Between two
// dotted versions a missing component counts: 1.4.0 does not exactly match 1.4. An unknown
// comparator such as "~=" is false even for equal versions.
INSTANTIATE_TEST_SUITE_P(Versions, VersionConditionTest,
                         ::testing::Values(VersionCase{">=", "1.10", "1.9.5", false}, VersionCase{"<", "1.10", "1.9.5", true},
                                           VersionCase{">", "1.4.0", "1.4.1", true}, VersionCase{"<=", "1.4", "1.4", true},
                                           VersionCase{"exactlyMatches", "1.4.0", "1.4.0", true},
                                           VersionCase{"exactlyMatches", "1.4", "1.4.0", false},
                                           VersionCase{"~=", "1.4", "1.4", false},
                                           // Not both dotted versions: the shared components decide.
                                           VersionCase{"exactlyMatches", "2", "2.1", true}, VersionCase{">", "2", "2.1", false},
                                           VersionCase{">=", "2", "2.1", true}, VersionCase{"<", "3", "2.9", true},
                                           // A component that is no whole number: the test fails.
                                           VersionCase{">=", "1.x", "1.2", false}, VersionCase{"<", "beta", "1.0", false}));

using RemoteConfigsDefaultConditionTest = Tests::RemoteConfigFixture;

TEST_F(RemoteConfigsDefaultConditionTest, HoldsForTheAppIdVersionAndCountry) {
    Reports().SetAppIdForTests("com.lanmere.game");
    const RemoteConfigsDefaultCondition condition("c", "app.id == 'com.lanmere.game' && device.country in ['GB', 'FR']");
    Tools::GeoLocation::SetAnswer(Tools::LocationData{"gb", "", true}, true);
    EXPECT_TRUE(condition.IsConditionMet()) << "the confident IP country, upper-cased";
    auto* locale = dynamic_cast<Tools::Internal::PreciseLocalePlaceholder*>(&Tools::PreciseLocale::Instance());
    // Stops the test here if the locale is of another type, since the pointer is used below.
    ASSERT_NE(locale, nullptr);
    // GB would satisfy the condition, so the false result with region "de" proves that an answer
    // that is not confident is passed over. The region is upper-cased too, which is why "fr"
    // matches 'FR'.
    Tools::GeoLocation::SetAnswer(Tools::LocationData{"GB", "", true}, false);
    locale->SetRegion("de");
    EXPECT_FALSE(condition.IsConditionMet()) << "not confident: the device region decides";
    locale->SetRegion("fr");
    EXPECT_TRUE(condition.IsConditionMet());
    EXPECT_FALSE(RemoteConfigsDefaultCondition("c", "app.id == 'com.lanmere.other'").IsConditionMet());
    EXPECT_FALSE(RemoteConfigsDefaultCondition("c", "app.version.>=(['0.1'])").IsConditionMet()) << "no app id: never";
    Tools::GeoLocation::SetAnswer(Tools::LocationData{"GB", "", true}, true);
    // Only the detected country is upper-cased; the list entries are compared as written, so 'gb'
    // does not equal GB.
    EXPECT_FALSE(RemoteConfigsDefaultCondition("c", "app.id == 'com.lanmere.game' && device.country in ['gb']").IsConditionMet())
        << "lower-case entries never match";
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
