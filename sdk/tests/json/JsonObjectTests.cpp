#include "sdk/core/json/JsonObject.h"

#include <gtest/gtest.h>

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
