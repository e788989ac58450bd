/*
 * Checks how a conditioned document picks its value: the first variant whose conditions all hold,
 * otherwise the default. Conditions are compared with user properties set through Analytics and
 * with the SDK version and edition in ResourceData. Most tests parse a document with FromText and
 * evaluate it with GetConditionedVariant. The last one goes through RemoteConfigManager, where
 * such a document is found under the key with "_adv" added.
 */
#include "sdk/analytics/CorvaneConditionedParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

class CorvaneConditionedParamTest : public Tests::RemoteConfigFixture {
protected:
    // Every test starts as version 13, edition 2; the version cases below are worked out against
    // these numbers.
    CorvaneConditionedParamTest() { SdkIs(13, 2); }

    // Installs a fresh ResourceData, so anything set on the previous one is gone.
    static void SdkIs(std::int32_t version, std::int32_t edition) {
        auto data = std::make_unique<Core::ResourceData>();
        data->CorvaneVersion = version;
        data->CorvaneEdition = edition;
        Core::ResourceData::SetInstanceForTests(std::move(data));
    }

    static std::optional<std::string> Pick(const std::string& document) {
        const auto param = CorvaneConditionedParam::FromText(document);
        // A text of its own keeps a failed parse apart from nullopt, which means a readable
        // document that gives no value.
        if (!param) return "(not a document)";
        return param->GetConditionedVariant();
    }
};

struct VariantCase {
    const char* name;
    const char* document;
    std::optional<std::string> expected;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class VariantChoiceTest : public CorvaneConditionedParamTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantChoiceTest, TheFirstVariantThatAppliesGivesItsValue) {
    // Both properties are set before the document is evaluated, as the conditions are matched
    // against them.
    Analytics::SetUserProperty("segment", "b");
    Analytics::SetUserProperty("tier", "Gold");
    EXPECT_EQ(Pick(GetParam().document), GetParam().expected);
}

// With the SDK at 13/2, "14 || 12/2" holds through its second part: 12 is not above 13 and 2 is
// not above 2. "12/3" fails on the edition, and a part that is not a number simply does not hold.
// Alternatives are trimmed, so " a || b " matches "b", while "gold" does not match "Gold". Numbers
// and objects come back as text.
INSTANTIATE_TEST_SUITE_P(
    Documents, VariantChoiceTest,
    ::testing::Values(
        VariantCase{"NoVariantsGivesTheDefault", R"({"defaultValue":"3"})", "3"},
        VariantCase{"NoVariantsAndNoDefaultIsNone", R"({})", std::nullopt},
        VariantCase{"BlanksAroundAlternativesAreIgnored",
                    R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"segment":" a || b "}}]})", "5"},
        VariantCase{"FirstOfTwoApplyingWins",
                    R"({"defaultValue":"3","variants":[{"value":"first","conditions":{"segment":"b"}},{"value":"second"}]})",
                    "first"},
        VariantCase{"LetterCaseCounts", R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"tier":"gold"}}]})", "3"},
        VariantCase{"AMissingPropertyNeverApplies",
                    R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"absent":"x"}}]})", "3"},
        VariantCase{"AllConditionsMustHold",
                    R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"segment":"b","tier":"Silver"}}]})", "3"},
        VariantCase{"AnObjectValueIsItsCompactText",
                    R"({"defaultValue":"3","variants":[{"value":{"a": 1},"conditions":{"corvane_version":"14 || 12/2"}}]})",
                    R"({"a":1})"},
        VariantCase{"AVersionAboveTheSdksFails",
                    R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"corvane_version":"14 || 12/3"}}]})", "3"},
        VariantCase{"ANonNumericVersionPieceFails",
                    R"({"defaultValue":"3","variants":[{"value":5,"conditions":{"corvane_version":"x || 12/b"}}]})", "3"},
        VariantCase{"ANumberDefaultIsItsText", R"({"defaultValue":3})", "3"},
        VariantCase{"NotAnObject", R"(["defaultValue"])", "(not a document)"},
        VariantCase{"NotJson", R"({"defaultValue":)", "(not a document)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorvaneConditionedParamTest, VersionAlternativesCompareVersionAndEditionEachByItself) {
    EXPECT_TRUE(VariantParam::CheckCorvaneVersionCondition("12/2"));
    // Without an edition only the version is compared.
    EXPECT_TRUE(VariantParam::CheckCorvaneVersionCondition("13"));
    EXPECT_FALSE(VariantParam::CheckCorvaneVersionCondition("12/3")) << "edition 2 is below 3, though 13 is above 12";
    // Both alternatives now fail, as 14 and 12 are above 11; the high edition 9 does not make up
    // for the version.
    SdkIs(11, 9);
    const auto param = CorvaneConditionedParam::FromText(
        R"({"defaultValue":"old","variants":[{"value":"new","conditions":{"corvane_version":"14 || 12/2"}}]})");
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetConditionedVariant(), "old");
    // The same parsed document is kept on purpose, so the changed answer can only come from the
    // new version data.
    SdkIs(13, 2);
    EXPECT_EQ(param->GetConditionedVariant(), "new") << "read again at every evaluation";
    // The empty piece between the two separators is kept as an alternative and not dropped.
    EXPECT_EQ(VariantParam::TokenizeOrConditions("a||||b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(CorvaneConditionedParamTest, TheLookupHandsTheVariantValueToTheTypedReads) {
    // Both keys are filled, and a lookup of "reward" prefers the document under "reward_adv" to
    // the plain value 1.
    BaseRemoteConfigManager::SetLastFetchedForTests(
        "reward_adv", R"({"defaultValue":"10","variants":[{"value":{"amount":25},"conditions":{"segment":"b"}}]})");
    BaseRemoteConfigManager::SetLastFetchedForTests("reward", "1");
    // No segment is set yet, so the default applies and its text "10" is read as a number.
    EXPECT_EQ(RemoteConfigManager::GetIntValue("reward", 0), 10);
    Analytics::SetUserProperty("segment", "b");
    // Now the variant holds, and its object value reaches the string read as compact text. The
    // stored values were not touched in between.
    EXPECT_EQ(RemoteConfigManager::GetStringValue("reward", ""), R"({"amount":25})");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
