/*
 * Tests the collection and text helpers: access from the end, random picks, removal, shuffling,
 * reversal and cutting text. Fixed inputs check exact results and range errors, while the unseeded
 * picks are repeated and checked for membership only. The shuffle tests rebuild the expected order
 * with a generator in the same state, so they also pin how many numbers are drawn and in what
 * order.
 */
#include "framework/tools/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/support/PCGRandomStates.h"

namespace Lanmere::Tandrel::Tools {
namespace {

// The index counts back from the end, so for three elements 0 is the last, 2 is the first, and
// both 3 and -1 are out of range.
TEST(ArrayExtensions, ElementsCountedFromTheEnd) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::GetLast(list), 3);
    EXPECT_EQ(ArrayExtensions::GetReverse(list, 0), ArrayExtensions::GetLast(list));
    EXPECT_EQ(ArrayExtensions::GetReverse(list, 2), 1);
    EXPECT_THROW(ArrayExtensions::GetReverse(list, 3), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::GetReverse(list, -1), std::out_of_range);
    const std::vector<int> empty;
    EXPECT_THROW(ArrayExtensions::GetLast(empty), std::out_of_range);
    EXPECT_TRUE(ArrayExtensions::IsEmpty(empty));
    EXPECT_FALSE(ArrayExtensions::IsEmpty(list));
}

TEST(ArrayExtensions, RandomPicksStayInsideTheCollection) {
    const std::array<std::string, 3> array{"a", "b", "c"};
    for (int i = 0; i < 50; ++i) {
        const std::string& picked = ArrayExtensions::GetRandom(array);
        EXPECT_NE(std::find(array.begin(), array.end(), picked), array.end());
    }
    const std::vector<int> empty;
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), std::out_of_range);
}

// With "a" excluded from the pair only "b" can come back. When every element equals the excluded
// one, no redraw could succeed, so the call throws instead of looping.
TEST(ArrayExtensions, ExcludedElementsAreDrawnAgain) {
    const std::vector<std::string> pair{"a", "b"};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ArrayExtensions::GetRandom(pair, std::string("a")), "b");
    const std::vector<std::string> single{"x"};
    EXPECT_EQ(ArrayExtensions::GetRandom(single, std::string("absent")), "x");
    const std::vector<std::string> same{"a", "a"};
    EXPECT_THROW(ArrayExtensions::GetRandom(same, std::string("a")), std::invalid_argument);
}

TEST(ArrayExtensions, PopRandomRemovesWhatItReturns) {
    std::vector<int> list{4, 5, 6};
    const int popped = ArrayExtensions::PopRandom(list);
    EXPECT_EQ(list.size(), 2u);
    // The elements are distinct, so a count of zero proves that the returned element itself was
    // removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), popped), 0);
    std::vector<int> empty;
    EXPECT_THROW(ArrayExtensions::PopRandom(empty), std::out_of_range);
}

TEST(ArrayExtensions, SeededShufflesAreReproducible) {
    std::vector<int> source(20);
    std::iota(source.begin(), source.end(), 0);
    const auto first = ArrayExtensions::ShuffledCopy(source, 7);
    const auto second = ArrayExtensions::ShuffledCopy(source, 7);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, source);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), source.begin()));
    EXPECT_EQ(source[3], 3) << "the copy leaves the source in its order";

    // Each step swaps i with an index drawn over the whole list from PCGRandom(seed).
    std::vector<int> expected = source;
    PCGRandom random(7);
    // Every step draws from the full range 0 to 20, not just from the elements still ahead;
    // narrowing the range would change the order a seed gives.
    for (std::size_t i = 0; i < expected.size(); ++i) std::swap(expected[i], expected[random.NextInt(0, 20)]);
    EXPECT_EQ(first, expected);
}

// The upper bound can itself be drawn in this rare case, so Shuffle has to bring index 3 back to
// 2, the last valid one.
TEST(ArrayExtensions, ADrawOfTheCountItselfStaysInside) {
    std::vector<int> list{1, 2, 3};
    PCGRandom random = Tests::GeneratorAboutToYield(0xFFFFFFFFu);  // NextInt(0, 3) would be 3
    // Copied before the shuffle, so the replay yields the same draws that Shuffle uses.
    PCGRandom replay = random;
    ArrayExtensions::Shuffle(list, random);

    // The first step swaps with the last element; every later draw keeps its index.
    std::vector<int> expected{1, 2, 3};
    // This check also uses up the first draw, which leaves the replay in step with the loop that
    // starts at 1.
    EXPECT_EQ(replay.NextInt(0, 3), 3);
    std::swap(expected[0], expected[2]);
    for (std::size_t i = 1; i < 3; ++i) std::swap(expected[i], expected[replay.NextInt(0, 3)]);
    EXPECT_EQ(list, expected);
}

// Works in place; the repeated values show that elements are moved by position and not looked up
// by value.
TEST(ArrayExtensions, RevertReverses) {
    std::vector<int> list{1, 2, 3};
    ArrayExtensions::Revert(list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    std::vector<int> repeated{1, 2, 1, 3};
    ArrayExtensions::Revert(repeated);
    EXPECT_EQ(repeated, (std::vector<int>{3, 1, 2, 1}));
    std::vector<int> empty;
    ArrayExtensions::Revert(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(ArrayExtensions, CutFromEndCountsCharacters) {
    EXPECT_EQ(ArrayExtensions::CutFromEnd("", 3), "");
    EXPECT_EQ(ArrayExtensions::CutFromEnd("words", 2), "wor");
    EXPECT_EQ(ArrayExtensions::CutFromEnd("words", 5), "");
    // The text has five characters in six bytes, as the second character takes two; cutting three
    // characters leaves three bytes, and no character is split.
    EXPECT_EQ(ArrayExtensions::CutFromEnd("k\xC3\xB6nig", 3), "k\xC3\xB6");  // "könig" → "kö"
    EXPECT_THROW(ArrayExtensions::CutFromEnd("words", 6), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::CutFromEnd("words", -1), std::out_of_range);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
