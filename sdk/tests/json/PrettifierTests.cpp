#include "sdk/core/json/Prettifier.h"

#include <gtest/gtest.h>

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

TEST(Uglifier, DropsBlanksOutsideStrings) {
    EXPECT_EQ(Uglifier::Execute("{\"a\": \"x y\"}"), "{\"a\":\"x y\"}");
    EXPECT_EQ(Uglifier::Execute("{\n\t\"a\": [1,\r\n 2]\n}"), "{\"a\":[1,\r2]}");
    EXPECT_EQ(Uglifier::Execute(R"(["a\" b", "c"])"), R"(["a\" b","c"])");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
