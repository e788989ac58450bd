#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/Culture.h"

namespace Platform {
namespace {

TEST(Culture, TurkishCasingKeepsTheDotsApart) {
    const Culture turkish("tr");
    EXPECT_EQ(turkish.ToUpper("istanbul ılık"), "İSTANBUL ILIK");
    EXPECT_EQ(turkish.ToLower("İSTANBUL ILIK"), "istanbul ılık");
    EXPECT_EQ(Culture("az-Latn-AZ").ToUpper("i"), "İ");

    const Culture english("en-US");
    EXPECT_EQ(english.ToUpper("istanbul ılık"), "ISTANBUL ILIK");
    EXPECT_EQ(english.ToLower("İSTANBUL"), "istanbul");

    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(invariant.ToUpper("istanbul ılık"), "ISTANBUL ıLıK");
    EXPECT_EQ(invariant.ToLower("İSTANBUL"), "İstanbul");
}

TEST(Culture, SimpleMappingsKeepTheLetterCount) {
    const Culture german("de-DE");
    EXPECT_EQ(german.ToUpper("straße"), "STRAßE");
    EXPECT_EQ(german.ToLower("ÄÖÜ"), "äöü");
    EXPECT_EQ(Culture::Invariant().ToUpper("çağ ΣΩ ж"), "ÇAĞ ΣΩ Ж");
    EXPECT_EQ(Culture::Invariant().ToUpper("a\xFFz"), "A\xEF\xBF\xBDZ");
}

TEST(Culture, NamesAreCanonical) {
    EXPECT_EQ(Culture("tr_TR").Name(), "tr-TR");
    EXPECT_TRUE(Culture::Invariant().IsInvariant());
    EXPECT_THROW(Culture("not a culture!"), std::invalid_argument);
}

TEST(Culture, ComparisonFollowsTheLanguage) {
    const Culture& invariant = Culture::Invariant();
    EXPECT_LT(invariant.Compare("apple", "Banana"), 0);
    EXPECT_LT(invariant.Compare("a", "A"), 0);
    EXPECT_EQ(invariant.Compare("a", "A", Culture::CompareOptions::IgnoreCase), 0);
    EXPECT_NE(invariant.Compare("e", "é", Culture::CompareOptions::IgnoreCase), 0);
    EXPECT_EQ(invariant.Compare("same", "same"), 0);
    EXPECT_LT(invariant.Compare("cote", "côte"), 0);

    // Swedish sorts "ö" after "z"; German sorts it with "o".
    EXPECT_GT(Culture("sv").Compare("öl", "zebra"), 0);
    EXPECT_LT(Culture("de").Compare("öl", "zebra"), 0);
    // Turkish sorts "ç" between "c" and "d", and "ı" before "i".
    EXPECT_LT(Culture("tr").Compare("çam", "dal"), 0);
    EXPECT_GT(Culture("tr").Compare("çam", "cz"), 0);
    EXPECT_LT(Culture("tr").Compare("ılık", "iki"), 0);
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

TEST(Culture, FixedNumbersTakeTheCulturesSeparatorAndNoGroups) {
    EXPECT_EQ(Culture("en-US").FormatFixed(299.0, 2), "299.00");
    EXPECT_EQ(Culture("ru-RU").FormatFixed(1299.5, 2), "1299,50");
    EXPECT_EQ(Culture("de").FormatFixed(-0.02, 2), "-0,02");
    EXPECT_EQ(Culture::Invariant().FormatFixed(2.675, 2), "2.67");  // the binary value rounds down
    EXPECT_EQ(Culture::Current().Name(), "");
    Culture::SetCurrent("ru");
    EXPECT_EQ(Culture::Current().FormatFixed(0.5, 2), "0,50");
    EXPECT_THROW(Culture::SetCurrent("not a tag!"), std::invalid_argument);
    EXPECT_EQ(Culture::Current().Name(), "ru");
    Culture::SetCurrent("");
}

}  // namespace
}  // namespace Platform
