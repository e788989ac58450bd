/*
 * Tests a two-way map in which keys and values are both unique. Each change has to update the
 * key-to-value and value-to-key directions together, so most tests alter one side and then look
 * from the other. The fixture starts every test with 1 paired with "a" and 2 with "b".
 */
#include "framework/tools/Map.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace Lanmere::Tandrel::Tools {
namespace {

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.Add(1, "a");
        map.Add({2, "b"});
    }
    Map<int, std::string> map;
};

TEST_F(MapTest, ValuesFindTheirKeys) {
    EXPECT_EQ(map.KeyOf("a"), 1);
    EXPECT_EQ(map[2], "b");
    int key = 0;
    EXPECT_TRUE(map.TryGetKey("b", key));
    EXPECT_EQ(key, 2);
    std::string value = "x";
    // A failed lookup overwrites the output argument, so the earlier "x" does not survive.
    EXPECT_FALSE(map.TryGetValue(9, value));
    EXPECT_EQ(value, "") << "a miss leaves the default";
    EXPECT_THROW((void)map[9], std::out_of_range);
    EXPECT_THROW((void)map.KeyOf("z"), std::out_of_range);
}

TEST_F(MapTest, RemovalByValueDropsBothDirections) {
    EXPECT_TRUE(map.RemoveValue("a"));
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.ContainsKey(1));
    EXPECT_FALSE(map.ContainsValue("a"));

    EXPECT_FALSE(map.Remove(7));
    EXPECT_FALSE(map.RemoveValue("q"));
    // Removing a pair goes by its key alone; the value differs from the stored "b" and the entry
    // still goes.
    EXPECT_TRUE(map.Remove(std::make_pair(2, std::string("not compared"))));
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(MapTest, PairsAreTestedByKeyOnly) {
    EXPECT_TRUE(map.Contains({1, "x"}));
    // The value "a" is in the map, but under key 1, so a pair with key 3 is not found.
    EXPECT_FALSE(map.Contains({3, "a"}));
}

TEST_F(MapTest, ARefusedAddChangesNothing) {
    EXPECT_THROW(map.Add(1, "c"), std::invalid_argument);
    // Key 3 is free and only the value clashes, so the refusal must leave no half-made entry
    // behind.
    EXPECT_THROW(map.Add(3, "a"), std::invalid_argument);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_FALSE(map.ContainsKey(3)) << "the forward entry is not left behind";
    EXPECT_EQ(map.KeyOf("a"), 1);
    EXPECT_FALSE(map.ContainsValue("c"));
}

TEST_F(MapTest, SettersKeepBothDirectionsInStep) {
    map.Set(1, "z");
    EXPECT_EQ(map.KeyOf("z"), 1);
    EXPECT_FALSE(map.ContainsValue("a"));
    EXPECT_THROW(map.Set(1, "b"), std::invalid_argument) << "b belongs to key 2";
    // Moves "b" from key 2 to key 5, so the old key disappears along with its entry.
    map.SetKeyOf("b", 5);
    EXPECT_EQ(map[5], "b");
    EXPECT_FALSE(map.ContainsKey(2));
}

TEST_F(MapTest, ClearEmptiesBothDirectionsAndViewsAreLive) {
    // The view is taken before the third Add and still reports three keys afterwards, so it reads
    // the map and is no snapshot.
    const auto keys = map.Keys();
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()), (std::set<int>{1, 2}));
    const auto values = map.Values();
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()), (std::set<std::string>{"a", "b"}));
    map.Add(3, "c");
    EXPECT_EQ(keys.size(), 3u);

    int array[2] = {7, 8};
    map.CopyTo(array, 0);
    EXPECT_EQ(array[0], 7);

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.ContainsValue("a"));
    EXPECT_EQ(values.size(), 0u);
    EXPECT_EQ(map.begin(), map.end());
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
