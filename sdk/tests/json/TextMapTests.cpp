/*
 * Exercises TextMap, a map with text keys that enumerates in order of first insertion. The tests
 * cover replacing values, growth of the index, equality, copying and the trip through CorvaneJson.
 * Items turns a map into a list of pairs wherever order matters, because comparing two maps
 * ignores it.
 */
#include "sdk/core/json/TextMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::vector<std::pair<std::string, int>> Items(const TextMap<int>& map) {
    std::vector<std::pair<std::string, int>> items;
    for (const auto& [key, value] : map) items.emplace_back(key, value);
    return items;
}

TEST(TextMap, KeysKeepTheirFirstPlaceAndAWriteReplacesTheValue) {
    TextMap<int> map;
    map["b"] = 1;
    map["a"] = 2;
    map[""] = 3;
    // The explicit length 3 is needed: built from the literal alone, the view would stop at the
    // zero byte and name the key "a".
    map[std::string_view("a\0c", 3)] = 4;   // a key with a zero byte is its own key
    EXPECT_TRUE(map.insert_or_assign("b", 5).second == false);
    // The write goes through the returned reference, so 2 becomes 12 and the key stays in second
    // place.
    map["a"] += 10;
    const std::vector<std::pair<std::string, int>> expected{{"b", 5}, {"a", 12}, {"", 3}, {std::string("a\0c", 3), 4}};
    EXPECT_EQ(Items(map), expected);
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at("a"), 12);
    EXPECT_EQ(map.find("a")->second, 12);
    EXPECT_TRUE(map.find("ab") == map.end());
    EXPECT_FALSE(map.contains("A"));
    EXPECT_THROW((void)map.at("missing"), std::out_of_range);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.find("a") == map.end());
}

TEST(TextMap, ManyKeysWithSharedPrefixesAreAllFound) {
    TextMap<int> map;
    map.reserve(10);   // less room than it gets: the index grows
    for (int i = 0; i < 3000; ++i) map["GameplayWheelLetterSelection" + std::to_string(i)] = i;
    ASSERT_EQ(map.size(), 3000u);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(map.at("GameplayWheelLetterSelection" + std::to_string(i)), i) << i;
    // Near misses: the bare prefix, and the number right after the last key, 2999.
    EXPECT_FALSE(map.contains("GameplayWheelLetterSelection"));
    EXPECT_FALSE(map.contains("GameplayWheelLetterSelection3000"));
}

TEST(TextMap, EqualityIgnoresOrderAndCopiesAreDeep) {
    TextMap<int> a;
    a["x"] = 1;
    a["y"] = 2;
    TextMap<int> b;
    b["y"] = 2;
    b["x"] = 1;
    EXPECT_EQ(a, b);
    TextMap<int> copy = a;
    // Changing the copy must leave the source at 1, so the two can't share storage.
    copy["x"] = 7;
    EXPECT_NE(copy, a);
    EXPECT_EQ(a.at("x"), 1);
    b["z"] = 3;
    EXPECT_NE(a, b);
}

TEST(TextMap, JsonWritesItInOrderAndReadsItBackThroughTextAndTree) {
    TextMap<int> map;
    // "zeta" goes in first so that insertion order differs from sorted order, and the quote in the
    // other key has to be escaped on writing and restored on reading.
    map["zeta"] = 1;
    map["al\"pha"] = 2;
    const std::string text = CorvaneJson::Serialize(map);
    EXPECT_EQ(text, R"({"zeta":1,"al\"pha":2})");
    EXPECT_EQ(CorvaneJson::Deserialize<TextMap<int>>(text), map);
    TextMap<int> fromTree;
    // Deserialize without a type gives a JsonObject tree, and Fill takes the values from that
    // instead of from the text.
    UnsafeConverter().Fill(CorvaneJson::Deserialize(text), fromTree);
    EXPECT_EQ(fromTree, map);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
