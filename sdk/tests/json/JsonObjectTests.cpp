#include "sdk/core/json/JsonObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "sdk/core/json/SafeParser.h"
#include "sdk/core/json/detail/JsonArena.h"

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
    EXPECT_EQ(map.begin()[3].Key(), "k3");
    EXPECT_EQ(map.Find("k3")->StringValue(), "again");
    EXPECT_EQ(map.Find("k99")->LongValue(), 99);
    EXPECT_EQ(map.Find("k100"), nullptr);
    EXPECT_TRUE(map.Erase("k50"));
    EXPECT_EQ(map.Find("k50"), nullptr);
    EXPECT_EQ(map.Find("k51")->LongValue(), 51);
}

// Names are held in place up to 7 bytes and texts up to 14; each side of both limits reads, finds,
// copies and writes back alike, escaped or not.
TEST(JsonObject, NamesAndTextsAtEverySizeReadBackTheSame) {
    for (const std::size_t size : {1u, 7u, 8u, 13u, 14u, 15u, 16u, 300u}) {
        const std::string plain(size, 'a');
        const std::string decoded = std::string(size - 1, 'b') + "\n";   // read from an escape
        const std::string text = "{\"" + plain + "\":\"" + std::string(size - 1, 'b') + "\\n\",\"" +
                                 std::string(size - 1, 'b') + "\\n\":\"" + plain + "\"}";
        const JsonObject tree = SafeParser::Execute(text);
        ASSERT_EQ(tree.DictValue().size(), 2u) << size;
        EXPECT_EQ(tree.DictValue().begin()->Key(), plain) << size;
        EXPECT_EQ(tree.Find(plain)->AsString(), decoded) << size;
        EXPECT_EQ(tree.Find(decoded)->AsString(), plain) << size;
        EXPECT_EQ(tree.Find(plain + "a"), nullptr) << size;
        EXPECT_EQ(tree.Find(plain.substr(1)), nullptr) << size;
        EXPECT_EQ(JsonObject(decoded).AsString(), decoded) << size;
        const JsonObject copy = tree;
        EXPECT_EQ(copy, tree) << size;
        EXPECT_EQ(copy.StringValue(), text) << size;
    }
    EXPECT_EQ(SafeParser::Execute(R"({"":""})").Find("")->AsString(), "");
}

// The index of a larger map (built member by member or read, with a repeated name) finds every member
// at each width of its slots, before and after erasing and copying.
TEST(JsonMap, FindsEveryMemberAtEverySize) {
    for (const int count : {3, 8, 9, 254, 255, 300, 70000}) {
        JsonMap built;
        std::string text = "{";
        for (int i = 0; i < count; ++i) {
            const std::string key = (i % 2 == 0 ? "k" : "a longer key ") + std::to_string(i);
            built.Set(key, JsonObject(i));
            text += "\"" + key + "\":" + std::to_string(i) + ",";
        }
        text += "\"k0\":-1}";
        built.Set("k0", JsonObject(-1));
        const JsonObject read = SafeParser::Execute(text);
        ASSERT_EQ(read.DictValue(), built) << count;
        JsonMap copy = built;
        ASSERT_TRUE(copy.Erase("k2")) << count;
        EXPECT_FALSE(copy.Erase("k2")) << count;
        for (int i = 0; i < count; ++i) {
            const std::string key = (i % 2 == 0 ? "k" : "a longer key ") + std::to_string(i);
            const std::int64_t expected = i == 0 ? -1 : i;
            ASSERT_NE(built.Find(key), nullptr) << count << " " << key;
            EXPECT_EQ(built.Find(key)->LongValue(), expected) << count << " " << key;
            EXPECT_EQ(read.Find(key)->LongValue(), expected) << count << " " << key;
            if (i != 2) {
                EXPECT_EQ(copy.Find(key)->LongValue(), expected) << count << " " << key;
            }
        }
        EXPECT_EQ(copy.Find("k2"), nullptr) << count;
        EXPECT_EQ(built.begin()->Key(), "k0") << count;
        EXPECT_EQ(copy.size(), built.size() - 1) << count;
    }
}

TEST(JsonList, GrowsCopiesDeepAndTakesItsOwnElements) {
    JsonList list{JsonObject("a text longer than fourteen bytes"), JsonObject(1)};
    for (int i = 0; i < 20; ++i) list.push_back(list[0]);   // the element is copied before the list grows
    list.emplace_back(JsonList{JsonObject(true)});
    ASSERT_EQ(list.size(), 23u);
    EXPECT_EQ(list[21].StringValue(), "a text longer than fourteen bytes");
    EXPECT_EQ(list.back().StringValue(), "[True]");
    JsonList copy = list;
    copy[0] = JsonObject(2);
    EXPECT_EQ(list[0].StringValue(), "a text longer than fourteen bytes");
    EXPECT_NE(copy, list);
    copy[0] = list[0];
    EXPECT_EQ(copy, list);
    JsonList moved = std::move(copy);
    EXPECT_TRUE(copy.empty());   // NOLINT(bugprone-use-after-move): a moved-from list is empty
    EXPECT_EQ(moved, list);
}

// A large text's lists, maps, long texts and long names are made in the parse's arena: they are
// still values of their own. Parts kept past the tree, changed, grown, copied, compared or destroyed
// on another thread behave as parts of a small text's tree do (the sanitizers watch the memory).
TEST(JsonObject, PartsOfALargeTextsTreeAreValuesOfTheirOwn) {
    std::string text = "[";
    for (int i = 0; i < 3000; ++i) {
        if (i > 0) text += ",";
        text += R"({"a name of some length":")" + std::string(20 + i % 40, 'v') + R"(","list":[1,"a text of twenty bytes",)" +
                std::to_string(i) + R"(],"m":{"deep":{"i":)" + std::to_string(i) + R"(}},"s":"short"})";
    }
    text += "]";
    ASSERT_GT(text.size(), detail::JsonArena::kSmallestText * 4);
    JsonObject tree = SafeParser::Execute(text);
    ASSERT_EQ(tree.ArrayValue().size(), 3000u);
    EXPECT_EQ(tree.StringValue(), text);
    const JsonObject heapCopy = tree;   // copies are made on the heap
    EXPECT_EQ(heapCopy, tree);

    JsonList* all = tree.AsList();
    JsonObject kept = std::move((*all)[17]);                      // moved out of the tree
    JsonObject list = *(*all)[18].Find("list");                   // copied out
    JsonMap& grown = *(*all)[19].AsMap();
    for (int i = 0; i < 40; ++i) grown.Set("added name " + std::to_string(i), JsonObject(i));   // past its room
    EXPECT_TRUE(grown.Erase("a name of some length"));
    JsonList& words = *(*all)[20].AsMap()->Find("list")->AsList();
    for (int i = 0; i < 10; ++i) words.push_back(words[1]);        // grows out of its block
    *(*all)[21].AsMap()->Find("a name of some length") = JsonObject(std::string(100, 'w'));
    std::thread([part = std::move((*all)[22])]() mutable { part = JsonObject(); }).join();
    EXPECT_EQ(grown.size(), 43u);
    EXPECT_EQ(grown.Find("added name 39")->LongValue(), 39);
    EXPECT_EQ(grown.Find("m")->Find("deep")->Find("i")->LongValue(), 19);
    EXPECT_EQ(words.size(), 13u);
    EXPECT_EQ(words.back().AsString(), "a text of twenty bytes");
    EXPECT_EQ((*all)[21].Find("a name of some length")->AsString(), std::string(100, 'w'));
    EXPECT_TRUE((*all)[22].IsNull());
    tree = JsonObject();   // the rest of the tree goes; what was kept stays

    EXPECT_EQ(kept, heapCopy.ArrayValue()[17]);
    EXPECT_EQ(kept.Find("m")->Find("deep")->Find("i")->LongValue(), 17);
    EXPECT_EQ(list, *heapCopy.ArrayValue()[18].Find("list"));
    EXPECT_EQ(list.ArrayValue()[1].AsString(), "a text of twenty bytes");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
