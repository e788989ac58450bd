/*
 * Takes the result of SafeParser with UnsafeConverter as the expected answer for
 * CorvaneJson::Deserialize, and compares the two over a table of well formed, odd and broken JSON
 * documents. The parameterised suite reads each document as two record shapes, then repeated
 * inside lists, then as a map value, so the same text is also tried with other text around it. The
 * remaining tests cover colliding field names and nesting around the depth limit, and call
 * JsonTextFiller directly to see when Read returns true and when false.
 */
#include "sdk/core/json/detail/JsonTextFiller.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/TextMap.h"
#include "sdk/core/json/TextTable.h"
#include "sdk/tests/support/JsonTestRecords.h"

// The typed read straight from the text against the read through the parse tree: every document
// must give the same record (compared through its written text) or the same failure.
namespace Lanmere::Corvane::Tools {
namespace {

using namespace JsonTestRecords;

// Most defaults differ from zero or empty, so a field that one route leaves alone and the other
// clears shows up in the written text.
struct Sheet {
    // This entry is there before reading starts, so a reader that replaced the map and one that
    // added to it would write different texts.
    Sheet() { Texts["kept"] = "from the constructor"; }
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Name", Name);
        v("Count", Count);
        v("Small", Small);
        v("On", On);
        v("Suit", Suit);
        v("Ratio", Ratio);
        v("Main", Main);
        v("Items", Items);
        v("Tags", Tags);
        v("Tints", Tints);
        v("Texts", Texts);
        v("Numbers", Numbers);
        v("Maybe", Maybe);
        v("Raw", Raw);
        v("Day", Day, JsonDate("yyyyMMdd"));
        v("Hidden", Hidden, JsonIgnore());
    }
    std::string Name = "unnamed";
    int Count = 5;
    // The documents give this field 255, the largest value it can hold, and 256 and -1, which lie
    // just outside its range.
    std::uint8_t Small = 9;
    bool On = false;
    // The type is qualified because the field takes the same name and hides it inside the struct.
    // In Suit::Spades the lookup before the colons skips the field, so the short form works there.
    JsonTestRecords::Suit Suit = Suit::Spades;
    double Ratio = 0;
    Progress Main;
    std::vector<Progress> Items;
    std::vector<std::string> Tags{"default"};
    std::map<std::string, Platform::Engine::Color> Tints;
    std::unordered_map<std::string, std::string> Texts;
    std::vector<int> Numbers;
    std::optional<int> Maybe;
    // Accepts a value of any shape, which lets the depth test nest arrays here without a typed
    // field getting in the way.
    JsonObject Raw;
    Platform::DateTime Day;
    int Hidden = 3;
};

// The flat tables under the names the documents give the maps.
struct Tables {
    Tables() { Texts.insert_or_assign("kept", "from the constructor"); }
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Tints", Tints);
        v("Texts", Texts);
        v("Items", Items);
    }
    TextMap<Platform::Engine::Color> Tints;
    TextTable Texts;
    TextMap<Progress> Items;
};

// Its declared destructor leaves it without a move: a list of them is given its room before reading.
struct CopiedSheet : Sheet {
    virtual ~CopiedSheet() = default;
    // Forwards to the same field list, so only the way the elements are moved differs from a list
    // of Sheet.
    template <class V>
    void Describe(V& v) { Sheet::Describe(v); }
};
// Moving falls back to the copy constructor, which copies strings and containers and may throw. If
// this stopped holding, the CopiedSheet lists would take the same path as the Sheet lists and test
// nothing extra.
static_assert(!std::is_nothrow_move_constructible_v<CopiedSheet>);

// Two fields under one name: the text reader leaves such a record to the tree.
struct Colliding {
    // First is named A, and Second is named B with the alias A, so an "A" in the document matches
    // both fields.
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("A", First);
        v("B", Second, JsonAlias("A"));
    }
    int First = 0;
    int Second = 0;
};

// Gives the expected text. T{} runs the default constructor, so fields absent from the document
// keep their defaults and are written too. A JsonException from parsing or filling passes through
// to the caller.
template <class T>
std::string ThroughTree(std::string_view text) {
    T record{};
    UnsafeConverter().Fill(SafeParser::Execute(text), record);
    return CorvaneJson::Serialize(record);
}

// The tree route runs first and decides which check applies. For a failure only the exception type
// has to agree, not its message, and an exception that is not a JsonException fails the test on
// either route.
template <class T>
void ExpectSameBothWays(std::string_view text) {
    std::string tree;
    bool treeThrows = false;
    try {
        tree = ThroughTree<T>(text);
    } catch (const JsonException&) {
        treeThrows = true;
    }
    if (treeThrows) {
        EXPECT_THROW(CorvaneJson::Deserialize<T>(text), JsonException) << text;
    } else {
        EXPECT_EQ(CorvaneJson::Serialize(CorvaneJson::Deserialize<T>(text)), tree) << text;
    }
}

class TextFillerDocuments : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFillerDocuments, ReadAsThroughTheTree) {
    ExpectSameBothWays<Sheet>(GetParam());
    ExpectSameBothWays<Tables>(GetParam());
    // The document is pasted in as text, so a broken one changes the meaning of what follows. With
    // {"Name":"abc the open text runs on through the comma and brace up to the quote before the
    // second Name. The empty document gives "[,]".
    ExpectSameBothWays<std::vector<Sheet>>(std::string("[") + GetParam() + "," + GetParam() + "]");
    // The text element between the records holds a closing bracket, so a look ahead that took it
    // for the end of the list would find too few elements.
    ExpectSameBothWays<std::vector<CopiedSheet>>(std::string("[") + GetParam() + ",\"]\"," + GetParam() + "]");
    ExpectSameBothWays<std::map<std::string, Sheet>>(std::string("{\"a\":") + GetParam() + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TextFillerDocuments,
    ::testing::Values(
        // well formed, every field
        R"({"Name":"n\u00e9\"x\\","Count":12,"On":True,"Suit":7,"Ratio":2.5,"Main":{"_targetProgress":3,"Id":4,"Done":true},
            "Items":[{"Target":1},{"Id":2,"Done":1}],"Tags":["a","b"],"Tints":{"x":"#FF000080","y":"red","z":"00FF00"},
            "Texts":{"a":"1","b":"2"},"Numbers":[1,2.5,"3"],"Maybe":8,"Raw":{"k":[1,{"m":null}]},"Day":"20260105",
            "Hidden":9,"Unknown":{"deep":[[{"x":1}]]}})",
        R"({})", R"(null)", R"("text")", R"(17)", R"([1,2])", R"()", R"(   )", R"({"Name":"a"} trailing)",
        // other kinds where texts, records, lists and maps stand
        R"({"Name":12,"Main":[1],"Items":{"Id":1},"Tags":"x","Tints":[1],"Texts":{"a":1,"b":true,"c":null,"d":[1]}})",
        R"({"Name":null,"Main":null,"Items":null,"Tags":null,"Tints":null,"Texts":null,"Numbers":null,"Maybe":null})",
        R"({"Name":2.5,"Count":"7","On":"true","Suit":"Clubs","Ratio":"1,000.5","Items":[null,7,"x",[]]})",
        R"({"Count":2.5,"Suit":"Spades, Clubs","Ratio":1e400,"Numbers":[99999999999999999999,-0,1E2]})",
        R"({"Count":3000000000,"Small":256,"Suit":99999999999,"On":false,"Items":[{"Id":-2147483648,"Done":false}]})",
        R"({"Count":-0,"Small":-1,"Suit":-3,"On":1,"Items":[{"Id":007,"_targetProgress":2147483647}]})",
        R"({"Count":"12","Small":255,"Suit":3,"On":"True","Items":[{"Id":-2147483649,"Done":"false"}]})",
        // a name given twice, a field under its alias and its own name
        R"({"Name":"a","Name":"b","Count":1,"Count":2})", R"({"Main":{"Id":1},"Main":{"Done":true}})",
        R"({"Main":{"Target":1,"_targetProgress":2}})", R"({"Main":{"_targetProgress":2,"Target":1}})",
        R"({"Items":[{"Id":1,"Id":2}],"Texts":{"a":"1","a":"2","b":"3"},"Tints":{"x":"red","x":"blue"}})",
        // malformed parts the reader bends around
        R"({"Name":"a","Main":{"Id" 1},"Count":3})", R"({"Name":"a","Items":[{"Id":1}:2],"Count":3})",
        R"({"Name":"a","Texts":{"a" "b"},"Count":3})", R"({"Name":"a",,"Count":3,})", R"({"Name":"a","Tags":[,"x",,]})",
        R"({"Name":"a","Main":{"Id":1,"Done":TRUE},"Count":nope})", R"({"Name":"a" "Count":3})",
        R"({Name:"a","Count":3})", R"({"Name":"a","Main":{1:2},"Count":3})", R"({"Name":"abc)",
        R"({"Name":"a\qb","Tags":["\ud83d\ude00","\ud83dx"]})",
        // texts that end too early
        R"({"Name":"a","Count":)", R"({"Items":[{"Id":1},)", R"({"Name":"\u00e)", R"({"Name":"a")"));

TEST(TextFiller, CollidingNamesAndDeepNestingReadAsThroughTheTree) {
    for (const char* text : {R"({"A":1,"B":2})", R"({"A":1})", R"({"B":2})"}) {
        Colliding tree;
        UnsafeConverter().Fill(SafeParser::Execute(text), tree);
        const auto direct = CorvaneJson::Deserialize<Colliding>(text);
        EXPECT_EQ(direct.First, tree.First) << text;
        EXPECT_EQ(direct.Second, tree.Second) << text;
    }
    const std::string deep = std::string(SafeParser::MaxDepth, '[') + std::string(SafeParser::MaxDepth, ']');
    // Only three levels are typed as vectors; any deeper array stands where an int is expected.
    ExpectSameBothWays<std::vector<std::vector<std::vector<int>>>>(deep);
    // The surrounding object makes the nesting MaxDepth + 1 here, and the extra brackets make it
    // MaxDepth + 2 in the next check.
    ExpectSameBothWays<Sheet>(R"({"Raw":)" + deep + "}");
    ExpectSameBothWays<Sheet>(R"({"Raw":[)" + deep + "]}");
}

TEST(TextFiller, GivesUpWhereOnlyTheTreeKnowsTheAnswer) {
    Sheet sheet;
    // Read is called directly, because Deserialize gives a record without telling which route
    // filled it.
    EXPECT_TRUE(detail::JsonTextFiller(R"({"Name":"a","Items":[{"Id":1}]})").Read(sheet));
    EXPECT_EQ(sheet.Items.at(0).Id, 1);
    Tables tables;
    EXPECT_TRUE(detail::JsonTextFiller(R"({"Tints":{"x":"#FF000080"},"Texts":{"a":"1","b":2}})").Read(tables));
    // The last two hex digits are the alpha: 80 is 128, hence 128 / 255.
    EXPECT_EQ(tables.Tints.at("x"), (Platform::Engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(tables.Texts.find("b")->second, "2");
    EXPECT_EQ(tables.Texts.find("kept")->second, "from the constructor");
    Sheet twice;
    // The two Main objects set different fields, so the answer depends on whether the second
    // replaces the first or is merged into it. Read returns false here.
    EXPECT_FALSE(detail::JsonTextFiller(R"({"Main":{"Id":1},"Main":{"Done":true}})").Read(twice));
    Sheet cut;
    // The closing brace is missing. Read returns false although Name itself was complete.
    EXPECT_FALSE(detail::JsonTextFiller(R"({"Name":"a")").Read(cut));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
