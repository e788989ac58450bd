/*
 * Exercises the operators that merge incoming values into a PreferenceStore. They follow the same
 * pattern of converting, comparing and perhaps writing, but here a value that does not convert
 * makes the calls that need it throw. Most tests hand the operator a store of their own, so they
 * need no running application. The last test leaves the store out and shows that the application's
 * preferences are used instead. The domain argument is passed as an empty {} throughout.
 */
#include "sdk/core/cloud/PrefsTypeOperator.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "sdk/core/cloud/PrefsFloatOperator.h"
#include "sdk/core/cloud/PrefsIntOperator.h"
#include "sdk/core/cloud/PrefsStringOperator.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

BoxedValue Long(std::int64_t v) { return BoxedValue(v); }

struct MergeCase {
    ComparisonType rule;
    std::int64_t incoming;
    std::int32_t superior;   // CheckIfSuperior against the local 10
};

class PrefsIntMerge : public ::testing::TestWithParam<MergeCase> {};

// The local value is put in a new store for each parameter, so no case sees another's write. The
// verdict is asked for before the merge, which may replace the 10 it is measured against. A write
// is expected for verdict 1 alone; 0 and -1 leave 10 in place.
TEST_P(PrefsIntMerge, FollowsTheRuleAgainstALocalTen) {
    const auto& c = GetParam();
    Platform::Engine::PreferenceStore store;
    store.SetInt("coins", 10);
    PrefsIntOperator op(store);
    EXPECT_EQ(op.CheckIfSuperior("coins", {}, Long(c.incoming), c.rule), c.superior);
    EXPECT_EQ(op.SetPrefsIfSuperior("coins", {}, Long(c.incoming), c.rule), c.superior == 1);
    EXPECT_EQ(store.GetInt("coins"), c.superior == 1 ? c.incoming : 10);
}

// Latest and First both answer 1 for a value that differs from the local one. The last row casts
// the bare number 9 to a rule: 12 against 10 then gives -1, so nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Rules, PrefsIntMerge,
    ::testing::Values(MergeCase{ComparisonType::Higher, 12, 1}, MergeCase{ComparisonType::Higher, 8, -1},
                      MergeCase{ComparisonType::Higher, 10, 0}, MergeCase{ComparisonType::Lower, 8, 1},
                      MergeCase{ComparisonType::Lower, 12, -1}, MergeCase{ComparisonType::Latest, 8, 1},
                      MergeCase{ComparisonType::Latest, 10, 0}, MergeCase{ComparisonType::First, 12, 1},
                      MergeCase{static_cast<ComparisonType>(9), 12, -1}));

TEST(PrefsTypeOperator, AnAbsentKeyTakesTheIncomingValue) {
    Platform::Engine::PreferenceStore store;
    PrefsIntOperator op(store);
    EXPECT_TRUE(op.CheckIfDifferent("k", {}, Long(3)));
    // With no local value the verdict is 1 without converting the incoming one, so this text does
    // not throw here. The calls in the next test do convert first and throw even though the key is
    // absent.
    EXPECT_EQ(op.CheckIfSuperior("k", {}, BoxedValue(std::string("not a number")), ComparisonType::Lower), 1);
    EXPECT_TRUE(op.SetPrefsIfDifferent("k", {}, Long(3)));
    EXPECT_EQ(store.GetInt("k"), 3);
    // 3.0 converts to the stored 3, so there is nothing to write.
    EXPECT_FALSE(op.SetPrefsIfDifferent("k", {}, BoxedValue(3.0)));
    EXPECT_EQ(op.GetPrefsUntyped("k", {}), BoxedValue(std::int32_t{3}));
    EXPECT_EQ(op.GetPrefsUntyped("absent", {}), BoxedValue(std::int32_t{0}));
}

TEST(PrefsTypeOperator, ConversionErrorsComeFirstAndWriteNothing) {
    Platform::Engine::PreferenceStore store;
    PrefsIntOperator op(store);
    EXPECT_THROW(op.CheckIfDifferent("k", {}, BoxedValue(std::string("x"))), std::invalid_argument);
    // Three billion exceeds the 32-bit maximum of 2147483647: out_of_range is for a number that
    // does not fit, invalid_argument for a box of the wrong kind.
    EXPECT_THROW(op.SetPrefsIfDifferent("k", {}, Long(3'000'000'000)), std::out_of_range);
    EXPECT_THROW(op.SetPrefsIfSuperior("k", {}, BoxedValue(true), ComparisonType::Latest), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("k"));
}

TEST(PrefsTypeOperator, IntegerConversionRoundsHalvesToEven) {
    Platform::Engine::PreferenceStore store;
    PrefsIntOperator op(store);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(op.GetTypedValue(BoxedValue(2.5)), 2);
    EXPECT_EQ(op.GetTypedValue(BoxedValue(3.5)), 4);
    EXPECT_EQ(op.GetTypedValue(BoxedValue(-2.5f)), -2);
    EXPECT_EQ(op.GetTypedValue(BoxedValue(std::string(" 7 "))), 7);
    EXPECT_EQ(op.GetTypedValue(BoxedValue()), 0);
    EXPECT_EQ(op.GetTypedValue(Long(std::numeric_limits<std::int32_t>::min())), std::numeric_limits<std::int32_t>::min());
    // The range applies after rounding: this value lies half above the 32-bit maximum and rounds
    // up to 2147483648, one too many.
    EXPECT_THROW(op.GetTypedValue(BoxedValue(2147483647.5)), std::out_of_range);
    EXPECT_THROW(op.GetTypedValue(BoxedValue(std::numeric_limits<double>::quiet_NaN())), std::out_of_range);
    // Text must spell a whole number. Spaces around it are accepted above, but a fraction is
    // refused where the double 2.5 would be rounded.
    EXPECT_THROW(op.GetTypedValue(BoxedValue(std::string("2.5"))), std::invalid_argument);
}

TEST(PrefsTypeOperator, FloatsAreEqualWithinTheSmallestFloat) {
    Platform::Engine::PreferenceStore store;
    PrefsFloatOperator op(store);
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The tolerance includes its bound: a gap of exactly one smallest float counts as equal, while
    // a gap of two gives -1.
    EXPECT_EQ(op.Compare(0.0f, tiny), 0);
    EXPECT_EQ(op.Compare(1.0f, 1.0f), 0);
    EXPECT_EQ(op.Compare(0.0f, 2 * tiny), -1);
    EXPECT_EQ(op.Compare(1.5f, 1.25f), 1);
    EXPECT_EQ(op.GetTypedValue(Long(2)), 2.0f);
    // The comma is read as a thousands separator, not as a decimal point.
    EXPECT_EQ(op.GetTypedValue(BoxedValue(std::string("1,000.5"))), 1000.5f);
    EXPECT_THROW(op.GetTypedValue(BoxedValue(std::string("abc"))), std::invalid_argument);
    store.SetFloat("f", 1.5f);
    EXPECT_FALSE(op.SetPrefsIfDifferent("f", {}, BoxedValue(1.5)));
    EXPECT_TRUE(op.SetPrefsIfSuperior("f", {}, BoxedValue(2.5), ComparisonType::Higher));
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
}

TEST(PrefsTypeOperator, TextsCompareOrdinallyAndMustBeTexts) {
    Platform::Engine::PreferenceStore store;
    PrefsStringOperator op(store);
    // Ordinal order goes by character code: 'B' is 66 and 'a' is 97, so the capital comes first.
    EXPECT_LT(op.Compare("B", "a"), 0);
    EXPECT_EQ(op.GetPrefsUntyped("absent", {}), BoxedValue(std::string()));
    EXPECT_EQ(op.GetTypedValue(BoxedValue()), "");
    EXPECT_THROW(op.GetTypedValue(Long(1)), std::invalid_argument);
    EXPECT_TRUE(op.SetPrefsIfSuperior("name", {}, BoxedValue(std::string("zed")), ComparisonType::Higher));
    // "amy" sorts before "zed", so it loses under Higher and the stored name stays.
    EXPECT_FALSE(op.SetPrefsIfSuperior("name", {}, BoxedValue(std::string("amy")), ComparisonType::Higher));
    EXPECT_EQ(store.GetString("name"), "zed");
}

class PrefsTypeOperatorTest : public Tests::CorvaneFixture {};

TEST_F(PrefsTypeOperatorTest, WithoutAStoreItWorksOnTheApplicationsStore) {
    App().Preferences().SetInt("stars", 4);
    PrefsIntOperator op;
    EXPECT_EQ(op.GetPrefsUntyped("stars", {}), BoxedValue(std::int32_t{4}));
    EXPECT_TRUE(op.SetPrefsIfSuperior("stars", {}, BoxedValue(std::int64_t{6}), ComparisonType::Higher));
    EXPECT_EQ(App().Preferences().GetInt("stars"), 6);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Cloud
