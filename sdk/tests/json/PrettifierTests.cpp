#include "sdk/core/json/Prettifier.h"

#include <gtest/gtest.h>

#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/SafeParser.h"
#include "sdk/core/json/Uglifier.h"

namespace Lanmere::Corvane::Tools {
namespace {

TEST(Prettifier, IndentsWithTabsOutsideStrings) {
    EXPECT_EQ(Prettifier::Execute(R"({"a":1,"b":[True]})"), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\tTrue\n\t]\n}");
    EXPECT_EQ(Prettifier::Execute("{}"), "{\n\t\n}");
    EXPECT_EQ(Prettifier::Execute(R"(["a,{b}:\"c,d", 1])"), "[\n\t\"a,{b}:\\\"c,d\",\n\t 1\n]");
    EXPECT_EQ(Prettifier::Execute(R"(["x\\",2])"), "[\n\t\"x\\\\\",\n\t2\n]");
    EXPECT_EQ(Prettifier::Execute("}"), "\n}");   // more closers than openers: no indent, no failure
}

// Each line repeats the indent, so depth is capped where the reader caps it; brackets inside texts
// do not count.
TEST(Prettifier, RefusesNestingDeeperThanTheReader) {
    const std::size_t depth = SafeParser::MaxDepth;
    const std::string deepest = std::string(depth, '[') + std::string(depth, ']');
    const std::string pretty = Prettifier::Execute(deepest);
    EXPECT_EQ(pretty.size(), 4 * depth + depth * depth);   // brackets and line feeds, then the tabs
    EXPECT_EQ(Uglifier::Execute(pretty), deepest);
    EXPECT_THROW(Prettifier::Execute("[" + deepest + "]"), JsonException);
    EXPECT_THROW(Prettifier::Execute(std::string(100'000, '{')), JsonException);
    EXPECT_NO_THROW(Prettifier::Execute("[\"" + std::string(100'000, '[') + "\"]"));
}

TEST(Uglifier, DropsBlanksOutsideStrings) {
    EXPECT_EQ(Uglifier::Execute("{\"a\": \"x y\"}"), "{\"a\":\"x y\"}");
    EXPECT_EQ(Uglifier::Execute("{\n\t\"a\": [1,\r\n 2]\n}"), "{\"a\":[1,\r2]}");
    EXPECT_EQ(Uglifier::Execute(R"(["a\" b", "c"])"), R"(["a\" b","c"])");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
