#include "sdk/core/json/JsonObject.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sdk/core/json/SafeParser.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct AccessorCase {
    const char* json;
    const char* stringValue;
    std::int64_t longValue;
    double doubleValue;
    bool boolValue;
};

class JsonObjectAccessors : public ::testing::TestWithParam<AccessorCase> {};

TEST_P(JsonObjectAccessors, ConvertByTheKindHeld) {
    const auto& c = GetParam();
    const JsonObject value = SafeParser::Execute(c.json);
    EXPECT_EQ(value.StringValue(), c.stringValue) << c.json;
    EXPECT_EQ(value.LongValue(), c.longValue) << c.json;
    EXPECT_EQ(value.DoubleValue(), c.doubleValue) << c.json;
    EXPECT_EQ(value.BoolValue(), c.boolValue) << c.json;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JsonObjectAccessors,
    ::testing::Values(AccessorCase{"null", "", 0, 0, false}, AccessorCase{"\" 42 \"", " 42 ", 42, 42, false},
                      AccessorCase{"\"1\"", "1", 1, 1, true}, AccessorCase{"\"on\"", "on", 0, 0, true},
                      AccessorCase{"\"True\"", "True", 0, 0, false}, AccessorCase{"\"1,000.5\"", "1,000.5", 0, 1000.5, false},
                      AccessorCase{"\"x\"", "x", 0, 0, false}, AccessorCase{"7", "7", 7, 7, false},
                      AccessorCase{"1", "1", 1, 1, true}, AccessorCase{"-2.75", "-2.75", -2, -2.75, false},
                      AccessorCase{"1.0", "1", 1, 1, true}, AccessorCase{"0.1", "0.1", 0, 0.1, false},
                      AccessorCase{"True", "True", 1, 1, true}, AccessorCase{"[1,\"a\"]", "[1,\"a\"]", 0, 0, false},
                      AccessorCase{"{\"b\":False}", "{\"b\":False}", 0, 0, false}));

TEST(JsonObject, ContainersAnswerEmptyForOtherKinds) {
    const JsonObject list = SafeParser::Execute("[1,2]");
    const JsonObject map = SafeParser::Execute("{\"a\":1}");
    EXPECT_EQ(list.ArrayValue().size(), 2u);
    EXPECT_TRUE(list.DictValue().empty());
    EXPECT_EQ(map.DictValue().size(), 1u);
    EXPECT_TRUE(map.ArrayValue().empty());
    EXPECT_TRUE(JsonObject(5).ArrayValue().empty());
    EXPECT_EQ(JsonObject(std::int64_t{1} << 40).IntValue(), 0);   // the low 32 bits
}

// Copies are deep, moves leave null behind, and a hashed map keeps finding its members after either.
TEST(JsonObject, CopiesAndMovesOfEveryKind) {
    const JsonObject tree = SafeParser::Execute(
        R"({"t":"a text longer than the short form","n":-3,"d":0.5,"b":true,"z":null,"l":[1,["x"]],"m":{"k":{}},)"
        R"("1":1,"2":2,"3":3,"4":4,"5":5,"6":6})");
    ASSERT_EQ(tree.DictValue().size(), 13u);
    JsonObject copy = tree;
    EXPECT_EQ(copy, tree);
    EXPECT_EQ(copy.Find("6")->LongValue(), 6);
    JsonObject moved = std::move(copy);
    EXPECT_TRUE(copy.IsNull());   // NOLINT(bugprone-use-after-move): a moved-from value is null
    EXPECT_EQ(moved, tree);
    EXPECT_EQ(moved.Find("t")->StringValue(), "a text longer than the short form");
    for (const auto& [key, member] : tree.DictValue()) {
        JsonObject value = member;
        value = moved;   // every kind overwritten by a map
        EXPECT_EQ(value, tree) << key;
        value = member;   // and back
        EXPECT_EQ(value, member) << key;
        const JsonObject& self = value;
        value = self;
        EXPECT_EQ(value, member) << key;
    }
    EXPECT_NE(JsonObject(std::nan("")), JsonObject(std::nan("")));
    EXPECT_NE(JsonObject(1), JsonObject(1.0));
}

TEST(JsonMap, KeepsFirstPositionAndLastValueAtAnySize) {
    JsonMap map;
    for (int i = 0; i < 100; ++i) map.Set("k" + std::to_string(i), JsonObject(i));
    map.Set("k3", JsonObject("again"));
    ASSERT_EQ(map.size(), 100u);
    EXPECT_EQ(map.begin()[3].first, "k3");
    EXPECT_EQ(map.Find("k3")->StringValue(), "again");
    EXPECT_EQ(map.Find("k99")->LongValue(), 99);
    EXPECT_EQ(map.Find("k100"), nullptr);
    EXPECT_TRUE(map.Erase("k50"));
    EXPECT_EQ(map.Find("k50"), nullptr);
    EXPECT_EQ(map.Find("k51")->LongValue(), 51);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
