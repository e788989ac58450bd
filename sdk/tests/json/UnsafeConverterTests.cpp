/*
 * Covers how JSON values become C++ values: numbers, texts, enumerations, dates, engine types,
 * containers and records. Most tests call Read, which deserializes a text into the requested type;
 * the filling test uses PartialFill on an existing record to show what is kept and what is
 * replaced. A value that doesn't fit usually gives a default, while keys that aren't strings and
 * type names outside the declared type throw JsonException. The polymorphic tests call
 * RegisterJsonTestRecords before they read type names.
 */
#include "sdk/core/json/UnsafeConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <set>

#include "sdk/core/json/CorvaneJson.h"
#include "sdk/tests/support/JsonTestRecords.h"

namespace Lanmere::Corvane::Tools {
namespace {

using namespace JsonTestRecords;

// A record whose constructor gives values the JSON may leave alone.
struct Settings {
    // The entry put in here lets a test tell whether filling adds to the map or replaces it.
    Settings() { Extra["a"] = 1; }
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Volume", Volume);
        v("Extra", Extra);
        v("Inner", Inner);
        v("Items", Items);
    }
    int Volume = 7;
    std::map<std::string, int> Extra;
    Progress Inner;
    // Two starting values make the outcomes distinct: reading [5] must give {5}, not {1, 2, 5} or
    // {5, 2}.
    std::vector<int> Items{1, 2};
};

template <class T>
T Read(std::string_view text) {
    // T can't be deduced from the argument, so callers name it. Inside the test macros, a type
    // with a comma in its angle brackets needs extra parentheses, or the preprocessor would split
    // it into two arguments.
    return CorvaneJson::Deserialize<T>(text);
}

TEST(UnsafeConverter, IntegerConversionTable) {
    struct Case {
        const char* json;
        int expected;
    };
    // Fractions round half to even, so 2.5 gives 2 and 3.5 gives 4. Text must be a whole number,
    // apart from blanks around it, so "2.5" in quotes gives 0. Values beyond 32 bits give 0
    // whether written as 3000000000 or 3e9.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2.5", -2}, Case{"\"7\"", 7}, Case{"\" -7 \"", -7},
                          Case{"\"x\"", 0}, Case{"3000000000", 0}, Case{"3e9", 0}, Case{"True", 1}, Case{"[1]", 0},
                          Case{"null", 0}, Case{"\"2.5\"", 0}}) {
        EXPECT_EQ(Read<int>(c.json), c.expected) << c.json;
    }
    EXPECT_EQ(Read<std::uint8_t>("255"), 255);
    EXPECT_EQ(Read<std::uint8_t>("256"), 0);
    // A negative number gives 0 here and doesn't wrap round to 4294967295.
    EXPECT_EQ(Read<std::uint32_t>("-1"), 0u);
    // As a double this is 2^63, one more than the largest signed 64-bit value.
    EXPECT_EQ(Read<std::int64_t>("9.2233720368547758e18"), 0);
}

TEST(UnsafeConverter, OtherPrimitiveConversions) {
    EXPECT_TRUE(Read<bool>("1"));
    EXPECT_FALSE(Read<bool>("0"));
    // Blanks around the word and its case don't matter, but other words such as "yes" read as
    // false.
    EXPECT_TRUE(Read<bool>("\" TRUE \""));
    EXPECT_FALSE(Read<bool>("\"yes\""));
    EXPECT_TRUE(Read<bool>("0.5"));
    // A list or object read as a string gives its compact JSON text.
    EXPECT_EQ(Read<std::string>("[1]"), "[1]");
    EXPECT_EQ(Read<std::string>("12"), "12");
    EXPECT_EQ(Read<std::string>("True"), "True");
    EXPECT_EQ(Read<std::string>("{\"a\":1.5}"), "{\"a\":1.5}");
    // Commas are accepted as group separators in a number held as text.
    EXPECT_EQ(Read<float>("\"1,000.5\""), 1000.5f);
    EXPECT_EQ(Read<float>("\"1e39\""), 0.0f);   // beyond the float range as text: no float
    EXPECT_TRUE(std::isinf(Read<float>("1e39")));   // a number narrowed: infinity
    EXPECT_EQ(Read<double>("7"), 7.0);
    EXPECT_EQ(Read<double>("\"abc\""), 0.0);
}

TEST(UnsafeConverter, EnumerationsByNumberOrName) {
    for (const char* json : {"3", "\"3\"", "\"spades\"", "\"SPADES\"", "3.0"}) {
        EXPECT_EQ(Read<Suit>(json), Suit::Spades) << json;
    }
    // The number is taken over without checking that the enumeration has a name for it.
    EXPECT_EQ(static_cast<int>(Read<Suit>("5")), 5);   // any number, defined or not
    EXPECT_EQ(Read<Suit>("\"Diamonds\""), Suit::Hearts);
    EXPECT_EQ(Read<Suit>("2.5"), Suit::Hearts);
}

TEST(UnsafeConverter, RecordsFillFromOwnNameThenAlias) {
    EXPECT_EQ(Read<Progress>(R"({"Target":4})").targetProgress, 4);
    EXPECT_EQ(Read<Progress>(R"({"_targetProgress":5})").targetProgress, 5);
    // With both names present, the field's own name wins over the alias, although the alias is the
    // one used for writing.
    EXPECT_EQ(Read<Progress>(R"({"Target":4,"_targetProgress":5})").targetProgress, 5);
    // 99 is the value the field already had, and the 1 in the text leaves no trace.
    EXPECT_EQ(Read<Progress>(R"({"MaxCount":1})").MaxCount, 99);   // ignored fields are not read
}

TEST(UnsafeConverter, FillsInPlaceAndReplacesCollections) {
    Settings settings;
    // Set to a value the JSON doesn't mention, so a nested record built anew would be noticed by
    // its lost Id.
    settings.Inner.Id = 9;
    CorvaneJson::PartialFill(settings, R"({"Extra":{"b":2},"Inner":{"Target":3},"Items":[5]})");
    EXPECT_EQ(settings.Volume, 7);                                   // not named: kept
    // Entries are merged: "a" from the constructor stays and "b" is added.
    EXPECT_EQ(settings.Extra, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(settings.Inner.Id, 9);                                 // nested record filled in place
    EXPECT_EQ(settings.Inner.targetProgress, 3);
    EXPECT_EQ(settings.Items, std::vector<int>{5});                  // lists are made anew

    // Not an object: the record stays as it is; null: the record is reset.
    CorvaneJson::PartialFill(settings, R"({"Inner":5})");
    EXPECT_EQ(settings.Inner.Id, 9);
    CorvaneJson::PartialFill(settings, R"({"Inner":null})");
    EXPECT_EQ(settings.Inner.Id, 0);
}

TEST(UnsafeConverter, EveryKindRoundTrips) {
    // Values are picked to survive the written form exactly, except Precise: Big lies beyond 32
    // bits, Tint uses just 0 and 1, which a byte per channel can hold, and Day has no time of day,
    // since its format carries none.
    Kinds kinds;
    kinds.Flag = true;
    kinds.Count = -3;
    kinds.Big = std::int64_t{1} << 40;
    kinds.Ratio = 0.25f;
    kinds.Precise = 1.0 / 3.0;
    kinds.Text = "h\xC3\xA9llo \"quoted\"";
    kinds.Suit = Suit::Clubs;
    kinds.When = Platform::DateTime(2023, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc);
    kinds.Day = Platform::DateTime(2024, 2, 29);
    kinds.Tint = {1, 0, 0, 1};
    kinds.Position = {1, 2, 3};
    kinds.Numbers = {4, 5};
    kinds.History.push(1);
    kinds.History.push(2);
    kinds.Scores = {{"x", 1}};
    kinds.Nested.Id = 8;
    kinds.Maybe = 6;

    const Kinds back = Read<Kinds>(CorvaneJson::Serialize(kinds));
    EXPECT_TRUE(back.Flag);
    EXPECT_EQ(back.Count, -3);
    EXPECT_EQ(back.Big, kinds.Big);
    EXPECT_EQ(back.Ratio, 0.25f);
    EXPECT_NEAR(back.Precise, kinds.Precise, 1e-15);   // doubles are written with 15 digits
    EXPECT_EQ(back.Text, kinds.Text);
    EXPECT_EQ(back.Suit, Suit::Clubs);
    EXPECT_EQ(back.When, kinds.When);
    EXPECT_EQ(back.When.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(back.Day, kinds.Day);
    EXPECT_EQ(back.Tint, kinds.Tint);
    EXPECT_EQ(back.Position, kinds.Position);
    EXPECT_EQ(back.Numbers, kinds.Numbers);
    ASSERT_EQ(back.History.size(), 2u);
    // 1 and 2 are pushed, so the text is [2,1]; reading pushes in that order and leaves 1 on top.
    EXPECT_EQ(back.History.top(), 1);   // a stack comes back reversed
    EXPECT_EQ(back.Scores, kinds.Scores);
    EXPECT_EQ(back.Nested.Id, 8);
    EXPECT_EQ(back.Maybe, 6);
}

TEST(UnsafeConverter, DatesThatDoNotParseAreTheMinimum) {
    // Day is read in its own format, where this date would be 20240131, so the dashes make it
    // fail.
    EXPECT_EQ(Read<Kinds>(R"({"Day":"2024-01-31"})").Day, Platform::DateTime::MinValue);
    // A UTC date one tick beyond the calendar.
    EXPECT_EQ(Read<Kinds>(R"({"When":"7767064994427387904"})").When, Platform::DateTime::MinValue);
}

TEST(UnsafeConverter, VectorsColoursAndQuaternions) {
    using namespace Platform::Engine;
    // The accepted lengths differ by type. Vector3 takes two numbers and sets z to 0, and Vector4
    // takes three, but Vector2 with three numbers or Vector3Int with two becomes zero as a whole.
    EXPECT_EQ(Read<Vector3>("[1,2]"), (Vector3{1, 2, 0}));
    EXPECT_EQ(Read<Vector3>("[1]"), (Vector3{0, 0, 0}));
    EXPECT_EQ(Read<Vector2>("[1,2,3]"), (Vector2{0, 0}));
    EXPECT_EQ(Read<Vector4>("[1,2,3]"), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(Read<Vector2Int>("[1,2]"), (Vector2Int{1, 2}));
    EXPECT_EQ(Read<Vector3Int>("[1,2]"), (Vector3Int{0, 0, 0}));
    EXPECT_EQ(Read<Rect>("[1,2,3,4]"), (Rect{1, 2, 3, 4}));
    // The leading # may be missing, and six digits mean an alpha of 1.
    EXPECT_EQ(Read<Color>(R"("FF0000")"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Read<Color>(R"("#FF800080")"), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    // In the short form each digit stands for a doubled one, so 0F0 equals 00FF00.
    EXPECT_EQ(Read<Color>(R"("#0F0")"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Read<Color>(R"("red")"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Read<Color>(R"("nonsense")"), (Color{0, 0, 0, 0}));
    // One bad digit spoils the whole colour. The next case uses '/', the character right before
    // '0', to test the lower edge of the digit range.
    EXPECT_EQ(Read<Color>(R"("#ff80g080")"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Read<Color>(R"("#ff8000/0")"), (Color{0, 0, 0, 0}));
    // Every channel value is the float the division by 255 gives, upper or lower case.
    for (int c = 0; c < 256; ++c) {
        char hex[3];
        // Even values are written in upper case and odd ones in lower case, so letters of both
        // cases occur. The buffer holds two digits and the closing zero.
        std::snprintf(hex, sizeof hex, c % 2 == 0 ? "%02X" : "%02x", c);
        const std::string text = std::string("\"#") + hex + hex + "00" + hex + "\"";
        // Volatile makes the program really divide at run time, so the expected value can't come
        // from a multiplication by a rounded 1/255, which may differ in the last bit.
        volatile float divisor = 255.0f;
        const float unit = static_cast<float>(c) / divisor;
        ASSERT_EQ(Read<Color>(text), (Color{unit, unit, 0, unit})) << text;
    }

    // Three numbers are angles in degrees, four are the components themselves. A turn of 90
    // degrees about y has the sine and cosine of 45 degrees in y and w, both the square root of
    // 0.5.
    const Quaternion turn = Read<Quaternion>("[0,90,0]");
    EXPECT_NEAR(turn.x, 0, 1e-6);
    EXPECT_NEAR(turn.y, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(turn.z, 0, 1e-6);
    EXPECT_NEAR(turn.w, std::sqrt(0.5), 1e-6);
    EXPECT_EQ(Read<Quaternion>("[1,2,3,4]"), (Quaternion{1, 2, 3, 4}));
    // Other lengths, such as one number, give no rotation and not an all-zero quaternion.
    EXPECT_EQ(Read<Quaternion>("[1]"), Quaternion::Identity());
}

TEST(UnsafeConverter, CollectionsOfEveryShape) {
    EXPECT_EQ(Read<std::set<int>>("[3,1,3]"), (std::set<int>{1, 3}));
    EXPECT_EQ(Read<std::deque<std::string>>(R"(["a",1])"), (std::deque<std::string>{"a", "1"}));
    EXPECT_EQ((Read<std::array<int, 3>>("[1,2]")), (std::array<int, 3>{1, 2, 0}));
    // An object isn't a list, so the result is empty and nothing is thrown.
    EXPECT_TRUE(Read<std::vector<int>>("{\"a\":1}").empty());
    const auto queue = Read<std::queue<int>>("[1,2]");
    EXPECT_EQ(queue.front(), 1);
    EXPECT_THROW((Read<std::map<int, int>>(R"({"1":2})")), JsonException);
}

TEST(UnsafeConverter, TuplesTakeTheFirstElementsAndDefaultTheRest) {
    using Triple = std::tuple<int, std::string, bool>;
    // The surplus 9 is dropped; in the next case the missing elements take their defaults.
    EXPECT_EQ(Read<Triple>(R"([1,"a",True,9])"), Triple(1, "a", true));
    EXPECT_EQ(Read<Triple>("[1]"), Triple(1, "", false));
    EXPECT_EQ((Read<std::pair<int, int>>("5")), (std::pair<int, int>{0, 0}));
    const auto back = Read<std::pair<std::string, double>>(CorvaneJson::Serialize(std::pair<std::string, double>{"x", 0.5}));
    EXPECT_EQ(back, (std::pair<std::string, double>{"x", 0.5}));
}

TEST(UnsafeConverter, PolymorphicElementsFollowTheirType) {
    RegisterJsonTestRecords();
    // The five elements cover a known derived type, no type, an unknown type, a "__type" without a
    // name, and null. The extra "a" beside the name doesn't keep the Dog from being found.
    const Zoo zoo = Read<Zoo>(
        R"({"Animals":[{"__type":{"n":"Lanmere.Corvane.Tools.JsonTestRecords.Dog","a":"Elsewhere"},"Barks":2,"Name":"Rex"},)"
        R"({"Name":"Tom"},{"__type":{"n":"Unknown.Type"},"Name":"Kit"},{"__type":{},"Name":"Gone"},null]})");
    ASSERT_EQ(zoo.Animals.size(), 5u);
    const auto* dog = dynamic_cast<const Dog*>(zoo.Animals[0].get());
    // This must be an ASSERT, since the lines below dereference the pointer.
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Barks, 2);
    EXPECT_EQ(dog->Name, "Rex");
    // Applied to a reference to a polymorphic object, typeid gives the type of the object itself,
    // so a derived one would be noticed.
    const Animal& tom = *zoo.Animals[1];
    const Animal& kit = *zoo.Animals[2];
    EXPECT_EQ(typeid(tom), typeid(Animal));
    EXPECT_EQ(tom.Name, "Tom");
    EXPECT_EQ(typeid(kit), typeid(Animal));   // unknown names fall back to the declared type
    EXPECT_EQ(zoo.Animals[3], nullptr);                   // a "__type" without a name reads as null
    EXPECT_EQ(zoo.Animals[4], nullptr);

    // Written and read back, a derived element keeps its type.
    const Zoo again = Read<Zoo>(CorvaneJson::Serialize(zoo));
    EXPECT_NE(dynamic_cast<const Dog*>(again.Animals[0].get()), nullptr);
}

TEST(UnsafeConverter, TypeNamesOutsideTheDeclaredTypeAreRefusedBeforeCreation) {
    RegisterJsonTestRecords();
    // The count of Stones is taken up front and compared at the end. Checking just for the
    // exception would miss a Stone that was created first and rejected afterwards.
    const int made = Stone::Made();
    // Unlike an unknown name, which falls back to the declared type, a known type that isn't an
    // Animal throws, both as a member and at the top.
    EXPECT_THROW(Read<Zoo>(R"({"Keeper":{"__type":{"n":"Lanmere.Corvane.Tools.JsonTestRecords.Stone"},"Weight":1}})"),
                 JsonException);
    EXPECT_THROW(Read<std::unique_ptr<Animal>>(R"({"__type":{"n":"Lanmere.Corvane.Tools.JsonTestRecords.Stone"}})"),
                 JsonException);
    EXPECT_EQ(Stone::Made(), made);   // refused before anything was made
}

TEST(UnsafeConverter, UnmarkedRecordsReadAsTheirDefault) {
    // The 3 is ignored and A keeps its default, as an unmarked record isn't filled.
    EXPECT_EQ(Read<Unmarked>(R"({"A":3})").A, 0);
}

TEST(UnsafeConverter, GeneralValuesKeepTheRawKind) {
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    // The JSON picks the alternative: whole numbers become 64-bit integers, fractions doubles, a
    // list its text, and null the empty state. Reading a JsonObject keeps the list as a list.
    EXPECT_EQ(Read<Value>("5"), Value(std::int64_t{5}));
    EXPECT_EQ(Read<Value>("5.5"), Value(5.5));
    EXPECT_EQ(Read<Value>("[1]"), Value(std::string("[1]")));
    EXPECT_EQ(Read<Value>("null"), Value());
    EXPECT_EQ(Read<JsonObject>("[1]").ArrayValue().size(), 1u);
}

TEST(CorvaneJson, ConvertToGoesThroughJsonUnlessTheTypeMatches) {
    EXPECT_EQ(CorvaneJson::ConvertTo<int>(std::string("7")), 7);
    EXPECT_EQ(CorvaneJson::ConvertTo<std::string>(5), "5");
    // A JsonObject isn't a std::string, so it is written as JSON and keeps its quotes; the variant
    // below already holds a string and hands it over unchanged.
    EXPECT_EQ(CorvaneJson::ConvertTo<std::string>(JsonObject("x")), "\"x\"");
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, std::string>;
    EXPECT_EQ(CorvaneJson::ConvertTo<std::string>(Value(std::string("x"))), "x");
    EXPECT_EQ(CorvaneJson::ConvertTo<int>(Value(std::int64_t{5})), 5);
    // Widening 0.1f directly would give about 0.100000001, which is not equal to the double 0.1.
    EXPECT_EQ(CorvaneJson::ConvertTo<double>(Value(0.1f)), 0.1);   // through its text "0.1"
    EXPECT_EQ(CorvaneJson::ConvertTo<int>(Value()), 0);
    Progress progress;
    progress.Id = 4;
    // The source is a string, so its content is read as JSON and fills the record, just as "7"
    // becomes 7 above.
    EXPECT_EQ(CorvaneJson::ConvertTo<Progress>(CorvaneJson::Serialize(progress)).Id, 4);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
