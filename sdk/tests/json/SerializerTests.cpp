/*
 * Fixes the exact text that CorvaneJson::Serialize writes, from single numbers up to records with
 * derived elements. The comparisons are on whole strings, so member order, number forms and
 * escapes all count as part of the format. Some tests parse the output again to reach a single
 * member or to compare the path through JsonObject with the direct one. The record types come from
 * JsonTestRecords, apart from Clash, which exists to provoke a name conflict.
 */
#include "sdk/core/json/Serializer.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>

#include "sdk/core/json/CorvaneJson.h"
#include "sdk/tests/support/JsonTestRecords.h"

namespace Lanmere::Corvane::Tools {
namespace {

using namespace JsonTestRecords;

// Two fields claim one written name: a is described as "A", and b as "B" with the alias "A".
// Serializing it must therefore throw.
struct Clash {
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("A", a);
        v("B", b, JsonAlias("A"));
    }
    int a = 0;
    int b = 0;
};

TEST(Serializer, PrimitivesInTheSystemsTextForms) {
    EXPECT_EQ(CorvaneJson::Serialize(true), "True");
    EXPECT_EQ(CorvaneJson::Serialize(false), "False");
    EXPECT_EQ(CorvaneJson::Serialize(-12), "-12");
    // This is 2^64 - 1, which no signed 64-bit integer can hold, so the value has to stay unsigned
    // all the way to the text.
    EXPECT_EQ(CorvaneJson::Serialize(std::uint64_t{18446744073709551615u}), "18446744073709551615");
    // Negative zero loses its sign, for double and float alike.
    EXPECT_EQ(CorvaneJson::Serialize(-0.0), "0");
    EXPECT_EQ(CorvaneJson::Serialize(-0.0f), "0");
    EXPECT_EQ(CorvaneJson::Serialize(1e-5f), "1E-05");
    EXPECT_EQ(CorvaneJson::Serialize(0.1f), "0.1");
    // A float can't hold 16777217 and stores 16777216; rounded to seven significant digits that is
    // 1.677722E+07.
    EXPECT_EQ(CorvaneJson::Serialize(16777217.0f), "1.677722E+07");
    EXPECT_EQ(CorvaneJson::Serialize(1e15), "1E+15");
    EXPECT_EQ(CorvaneJson::Serialize(0.1), "0.1");
    EXPECT_EQ(CorvaneJson::Serialize(3.0f), "3");
    EXPECT_EQ(CorvaneJson::Serialize(Suit::Clubs), "7");
    EXPECT_EQ(CorvaneJson::Serialize(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

// A text and a parsed value's text (held as a value and as a member name) are escaped alike.
void ExpectWritten(const std::string& text, const std::string& written) {
    EXPECT_EQ(CorvaneJson::Serialize(text), written) << text;
    EXPECT_EQ(CorvaneJson::Serialize(JsonObject(text)), written) << text;
    // With the same text as name and value, a correct result holds the written form twice: the
    // text plain gives {"plain":"plain"}.
    JsonMap map;
    map.Set(text, JsonObject(text));
    EXPECT_EQ(CorvaneJson::Serialize(JsonObject(std::move(map))), "{" + written + ":" + written + "}") << text;
}

TEST(Serializer, StringsEscapePerUtf16Unit) {
    ExpectWritten("a\"\\\t\xC3\xA9", R"("a\"\\\t\u00e9")");
    ExpectWritten("\x7f/\b\f\n\r\x01", R"("\u007f/\b\f\n\r\u0001")");
    // Outside the basic plane: each half of the surrogate pair; invalid UTF-8: U+FFFD.
    ExpectWritten("\xF0\x9F\x98\x80", R"("\ud83d\ude00")");
    // The byte 0xFF can't occur in valid UTF-8, so it is replaced while the letter before it is
    // kept.
    ExpectWritten("a\xFF", R"("a\ufffd")");
    ExpectWritten("plain", R"("plain")");
    // Long texts are scanned eight bytes at a time: a character to escape is seen at any place, also
    // right after another one.
    for (const auto& [raw, escaped] : {std::pair{"\"", "\\\""}, std::pair{"\\", "\\\\"}, std::pair{"\x1f", "\\u001f"},
                                       std::pair{"\x7f", "\\u007f"}, std::pair{"\xC3\xA9", "\\u00e9"},
                                       std::pair{"\xF0\x9F\x98\x80", "\\ud83d\\ude00"}, std::pair{" ", " "}}) {
        // Twenty start positions cover each offset within an eight-byte step, in the first, second
        // and part of a third step. The filler '~' is 0x7e, right below the escaped 0x7f, and the
        // blank in the list is 0x20, right above the escaped 0x1f, so a bound that is off by one
        // shows up.
        for (std::size_t at = 0; at < 20; ++at) {
            const std::string text = std::string(at, 'a') + raw + std::string(19 - at, '~');
            ExpectWritten(text, "\"" + std::string(at, 'a') + escaped + std::string(19 - at, '~') + "\"");
            // At the last position no filler follows the first special character, so the second
            // one stands directly behind it.
            ExpectWritten(text + raw + text, "\"" + std::string(at, 'a') + escaped + std::string(19 - at, '~') + escaped +
                                                 std::string(at, 'a') + escaped + std::string(19 - at, '~') + "\"");
        }
    }
}

// A text far larger than the writer's first room grows it many times over; each piece lands where
// the one before it ended, whether written from records or from their parsed form.
TEST(Serializer, LargeTextsGrowTheirRoomWithoutLosingAPiece) {
    std::vector<std::map<std::string, std::string>> records(3000);
    std::string expected = "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The run of x changes length from record to record, so pieces end at varying offsets and
        // room runs out at different points within them. Record 2 is written as {"k2":"xx\"2"}.
        const std::string text = std::string(i % 40, 'x') + "\"" + std::to_string(i);
        records[i]["k" + std::to_string(i)] = text;
        // The parentheses around the second operand make a std::string first; without them two
        // character pointers would be added, which doesn't compile.
        expected += (i == 0 ? "{" : ",{") + ("\"k" + std::to_string(i)) + "\":\"" + std::string(i % 40, 'x') + "\\\"" +
                    std::to_string(i) + "\"}";
    }
    expected += "]";
    EXPECT_EQ(CorvaneJson::Serialize(records), expected);
    // Here the text is parsed into a JsonObject tree and written from that, which must give the
    // same bytes as writing the records.
    EXPECT_EQ(CorvaneJson::Serialize(CorvaneJson::Deserialize(expected)), expected);
}

TEST(Serializer, ColoursRoundHalfToEvenAndClamp) {
    // The order is red, green, blue, alpha. Half of 255 is 127.5, which rounds to the even 128,
    // hex 80.
    EXPECT_EQ(CorvaneJson::Serialize(Platform::Engine::Color{1, 0.5f, 0, 1}), R"("#FF8000FF")");
    // 1.2 is held to FF and -0.5 to 00 before the digits are written.
    EXPECT_EQ(CorvaneJson::Serialize(Platform::Engine::Color{1.2f, -0.5f, 0, 0}), R"("#FF000000")");
}

TEST(Serializer, EmptyThingsAndNulls) {
    EXPECT_EQ(CorvaneJson::Serialize(Empty()), "{}");
    EXPECT_EQ(CorvaneJson::Serialize(std::vector<int>()), "[]");
    EXPECT_EQ(CorvaneJson::Serialize(std::map<std::string, int>()), "{}");
    Zoo zoo;
    // An empty list and an unset Keeper are still written, unlike a field that is left out at its
    // default value, such as Done in Progress.
    EXPECT_EQ(CorvaneJson::Serialize(zoo), R"({"Animals":[],"Keeper":null})");
}

TEST(Serializer, AliasesIgnoredAndDefaultFields) {
    Progress progress;
    progress.targetProgress = 5;
    progress.Id = 2;
    // targetProgress appears under its alias Target, and Done is absent while it is false.
    // MaxCount is ignored and shows up in neither text.
    EXPECT_EQ(CorvaneJson::Serialize(progress), R"({"Target":5,"Id":2})");
    progress.Done = true;
    EXPECT_EQ(CorvaneJson::Serialize(progress), R"({"Target":5,"Id":2,"Done":True})");
}

TEST(Serializer, ElementOfAnotherTypeThanDeclaredCarriesItsType) {
    RegisterJsonTestRecords();
    Zoo zoo;
    auto dog = std::make_unique<Dog>();
    dog->Name = "Rex";
    dog->Barks = 3;
    zoo.Animals.push_back(std::move(dog));
    // This element has exactly the declared type, so it gets no "__type"; the Dog before it does.
    // The derived member Barks comes ahead of the inherited Name.
    zoo.Animals.push_back(std::make_unique<Animal>());
    EXPECT_EQ(CorvaneJson::Serialize(zoo),
              R"({"Animals":[{"__type":{"n":"Lanmere.Corvane.Tools.JsonTestRecords.Dog"},"Barks":3,"Name":"Rex"},)"
              R"({"Name":""}],"Keeper":null})");
    // At the top the value never carries its type.
    std::unique_ptr<Animal> top = std::make_unique<Dog>();
    EXPECT_EQ(CorvaneJson::Serialize(top), R"({"Barks":0,"Name":""})");
}

TEST(Serializer, DatesInTheBinaryFormOrTheFieldsFormat) {
    Kinds kinds;
    kinds.When = Platform::DateTime(2024, 1, 31, 12, 0, 0, Platform::DateTimeKind::Utc);
    kinds.Day = Platform::DateTime(2024, 1, 31);
    const JsonObject written = CorvaneJson::Deserialize(CorvaneJson::Serialize(kinds));
    const std::string when = written.Find("When")->StringValue();
    EXPECT_EQ(std::stoll(when), kinds.When.ToBinary());
    // The binary form keeps the date's kind in its top two bits, and Utc is 1 there. The shift is
    // done unsigned so that the sign bit isn't dragged along.
    EXPECT_EQ(static_cast<std::uint64_t>(std::stoll(when)) >> 62, 1u);
    EXPECT_EQ(written.Find("Day")->StringValue(), "20240131");

    // A date format's literal text is escaped like any other string.
    Serializer serializer;
    // The quoted part of the format puts a bare double quote between year and month, giving
    // 2024"01, which needs escaping within the JSON string.
    serializer.WriteDate(Platform::DateTime(2024, 1, 31), "yyyy'\"'MM");
    EXPECT_EQ(serializer.Text(), R"("2024\"01")");
}

TEST(Serializer, ContainersInTheirEnumerationOrder) {
    // A stack is written from its top, so the last value pushed comes first; a queue starts at its
    // front. Reading a written stack back therefore reverses it.
    std::stack<int> stack;
    for (int i : {1, 2, 3}) stack.push(i);
    EXPECT_EQ(CorvaneJson::Serialize(stack), "[3,2,1]");
    std::queue<int> queue;
    for (int i : {1, 2, 3}) queue.push(i);
    EXPECT_EQ(CorvaneJson::Serialize(queue), "[1,2,3]");
    EXPECT_EQ(CorvaneJson::Serialize(std::set<std::string>{"b", "a"}), R"(["a","b"])");
    EXPECT_EQ(CorvaneJson::Serialize(std::vector<std::vector<int>>{{1, 2}, {3, 4}}), "[[1,2],[3,4]]");
    EXPECT_EQ(CorvaneJson::Serialize(std::map<std::string, std::list<double>>{{"x", {0.5}}}), R"({"x":[0.5]})");
    EXPECT_EQ(CorvaneJson::Serialize(Platform::Engine::Vector3{1, 0.5f, -2}), "[1,0.5,-2]");
    EXPECT_EQ(CorvaneJson::Serialize(std::optional<int>()), "null");
    EXPECT_EQ(CorvaneJson::Serialize(std::make_tuple(1, std::string("a"), true)), R"([1,"a",True])");
    EXPECT_EQ(CorvaneJson::Serialize(std::pair<int, double>{1, 2.5}), "[1,2.5]");
}

TEST(Serializer, RefusesWhatItCannotWrite) {
    try {
        CorvaneJson::Serialize(std::map<int, int>{{1, 2}});
        // Reached when Serialize returns normally; FAIL then leaves the test at once, so the
        // second case below isn't tried.
        FAIL();
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Only dictionaries with string keys are supported.");
    }

    try {
        CorvaneJson::Serialize(Clash());
        FAIL();
    } catch (const JsonException& e) {
        // The message is checked in two pieces, the fixed wording and the type with the clashing
        // name, leaving room for other text around them.
        EXPECT_NE(std::string(e.what()).find("Field name already in use: "), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Clash/A"), std::string::npos);
    }
}

TEST(Serializer, UnmarkedRecordsAreWrittenAsTheirTextForm) {
    // Without the serializable mark no member is written; the result is the qualified type name as
    // a JSON string.
    EXPECT_EQ(CorvaneJson::Serialize(Unmarked()), R"("Lanmere.Corvane.Tools.JsonTestRecords.Unmarked")");
}

TEST(Serializer, PrettifyOnRequest) {
    EXPECT_EQ(CorvaneJson::Serialize(std::vector<int>{1}, CorvaneJson::BINDING_FLAGS, true), "[\n\t1\n]");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
