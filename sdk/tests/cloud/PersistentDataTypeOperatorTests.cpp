/*
 * Exercises the operators that merge an incoming cloud value into PersistentData, working on one
 * key domain throughout. An operator converts the boxed incoming value to its own type, compares
 * it with the local one under a ComparisonType, and writes when the answer calls for it. The
 * checks look both at the returned verdicts and at the stored value, including the boxed type it
 * was stored with. A small operator defined here covers a key type of long long.
 */
#include "sdk/core/cloud/PersistentDataTypeOperator.h"

#include <gtest/gtest.h>

#include "sdk/core/cloud/PersistentDataFloatOperator.h"
#include "sdk/core/cloud/PersistentDataIntOperator.h"
#include "sdk/core/cloud/PersistentDataStringOperator.h"
#include "sdk/tests/support/PersistentDataFixture.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

using Core::PersistentData;

constexpr std::string_view kDomain = "CRVPD.CloudSave";

class PersistentDataTypeOperatorTest : public Tests::PersistentDataFixture {};

TEST_F(PersistentDataTypeOperatorTest, MergeRulesAgainstALocalTen) {
    PersistentDataIntOperator op;
    struct Case {
        ComparisonType rule;
        std::int64_t incoming;
        std::int32_t superior;
    };
    // The verdict is 1 when the incoming value wins, -1 when it loses and 0 on a tie. Against 10,
    // an incoming 12 gives 1 under Higher and -1 under Lower, while Latest takes 8 merely because
    // it differs.
    for (const Case& c : {Case{ComparisonType::Higher, 12, 1}, Case{ComparisonType::Higher, 8, -1},
                          Case{ComparisonType::Higher, 10, 0}, Case{ComparisonType::Lower, 8, 1},
                          Case{ComparisonType::Lower, 12, -1}, Case{ComparisonType::Latest, 8, 1},
                          Case{ComparisonType::First, 10, 0}}) {
        // Set anew for each case, since a winning case overwrites the key. The two Check calls
        // must also run before SetPrefsIfSuperior, or they would compare against the merged value.
        PersistentData::Set("level", 10, kDomain);
        const BoxedValue incoming(c.incoming);
        EXPECT_EQ(op.CheckIfSuperior("level", kDomain, incoming, c.rule), c.superior);
        EXPECT_EQ(op.CheckIfDifferent("level", kDomain, incoming), c.superior != 0);
        EXPECT_EQ(op.SetPrefsIfSuperior("level", kDomain, incoming, c.rule), c.superior == 1);
        EXPECT_EQ(PersistentData::Get("level", 0, kDomain), c.superior == 1 ? c.incoming : 10);
    }
}

TEST_F(PersistentDataTypeOperatorTest, AnAbsentKeyStoresTheIncomingValueAsItCameOrConverted) {
    PersistentDataIntOperator op;
    EXPECT_TRUE(op.CheckIfDifferent("a", kDomain, BoxedValue(std::int64_t{7})));
    EXPECT_EQ(op.CheckIfSuperior("a", kDomain, BoxedValue(std::int64_t{7}), ComparisonType::Lower), 1);
    EXPECT_TRUE(op.SetPrefsIfDifferent("a", kDomain, BoxedValue(std::int64_t{7})));
    // SetPrefsIfDifferent stores the box as it came, so the 64-bit integer stays 64-bit.
    // SetPrefsIfSuperior below stores the converted 32-bit one, and GetPrefsUntyped hides the
    // difference by reading both as 32-bit.
    EXPECT_EQ(PersistentData::GetRaw("a", kDomain), BoxedValue(std::int64_t{7}));
    EXPECT_TRUE(op.SetPrefsIfSuperior("b", kDomain, BoxedValue(std::int64_t{7}), ComparisonType::Lower));
    EXPECT_EQ(PersistentData::GetRaw("b", kDomain), BoxedValue(std::int32_t{7}));
    EXPECT_EQ(op.GetPrefsUntyped("a", kDomain), BoxedValue(std::int32_t{7}));
    EXPECT_EQ(op.GetPrefsUntyped("b", kDomain), BoxedValue(std::int32_t{7}));
    // 7.0 converts to 7 before the comparison, so a different box type alone is no difference.
    EXPECT_FALSE(op.SetPrefsIfDifferent("a", kDomain, BoxedValue(7.0)));
}

TEST_F(PersistentDataTypeOperatorTest, AbsentKeysAndTextsOfNumbers) {
    PersistentDataIntOperator ints;
    PersistentDataFloatOperator floats;
    PersistentDataStringOperator texts;
    EXPECT_EQ(ints.GetPrefsUntyped("absent", kDomain), BoxedValue(std::int32_t{0}));
    EXPECT_EQ(floats.GetPrefsUntyped("absent", kDomain), BoxedValue(0.0f));
    // An absent text reads as an empty box, unlike the numeric operators, which give a typed zero.
    EXPECT_EQ(texts.GetPrefsUntyped("absent", kDomain), BoxedValue());
    PersistentData::Set("number", std::int64_t{42}, kDomain);
    EXPECT_EQ(texts.GetPrefsUntyped("number", kDomain), BoxedValue(std::string("42")));
    // An incoming value the converter cannot take becomes the type's default; no error.
    EXPECT_TRUE(ints.SetPrefsIfSuperior("number", kDomain, BoxedValue(std::string("x")), ComparisonType::Lower));
    // The unusable text became 0, which beats 42 under Lower and was written. The fallback of -1
    // tells a stored 0 from a missing key.
    EXPECT_EQ(PersistentData::Get("number", -1, kDomain), 0);
    PersistentData::Set("ratio", 0.5f, kDomain);
    // 0.5 is exact in both float and double, so the conversion loses nothing.
    EXPECT_FALSE(floats.CheckIfDifferent("ratio", kDomain, BoxedValue(0.5)));
}

// An operator over `long long` keys: local and incoming values are numbers of one kind.
class LongLongOperator final : public PersistentDataTypeOperator<long long> {
public:
    // Compares instead of subtracting, as a difference of two long long values could overflow.
    std::int32_t Compare(const long long& a, const long long& b) override { return a < b ? -1 : (a > b ? 1 : 0); }
};

TEST_F(PersistentDataTypeOperatorTest, LongLongKeysAreNumbersOnBothSides) {
    LongLongOperator op;
    EXPECT_TRUE(op.SetPrefsIfSuperior("coins", kDomain, BoxedValue(std::int64_t{40}), ComparisonType::Higher));
    EXPECT_EQ(PersistentData::GetRaw("coins", kDomain), BoxedValue(std::int64_t{40}));
    EXPECT_EQ(op.GetPrefsUntyped("coins", kDomain), BoxedValue(std::int64_t{40}));
    EXPECT_FALSE(op.CheckIfDifferent("coins", kDomain, BoxedValue(std::int64_t{40})));
    EXPECT_FALSE(op.SetPrefsIfDifferent("coins", kDomain, BoxedValue(std::int64_t{40})));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Cloud
