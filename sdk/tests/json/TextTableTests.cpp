/*
 * Exercises TextTable, which maps text keys to texts and enumerates them in order of first
 * insertion. It follows the same lines as the TextMap tests, with more weight on texts staying
 * intact as storage grows or an entry is replaced. The JSON test uses std::map of strings as the
 * yardstick for how values are converted.
 */
#include "sdk/core/json/TextTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::vector<std::pair<std::string, std::string>> Items(const TextTable& table) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [key, text] : table) items.emplace_back(key, text);
    return items;
}

TEST(TextTable, KeysKeepTheirFirstPlaceAndSettingAgainReplacesTheText) {
    TextTable table;
    // The result is a plain bool, true for a new key; TextMap returns a pair here instead.
    EXPECT_TRUE(table.insert_or_assign("title", "Words"));
    EXPECT_TRUE(table.insert_or_assign("play", ""));
    // The new text is longer than the old one, so it can't simply overwrite the same bytes, yet
    // the key must keep its first place.
    EXPECT_FALSE(table.insert_or_assign("title", "A much longer title than the first one"));
    const std::vector<std::pair<std::string, std::string>> expected{{"title", "A much longer title than the first one"},
                                                                   {"play", ""}};
    EXPECT_EQ(Items(table), expected);
    // An empty text is a real entry and must be found, unlike a key that was not set.
    EXPECT_EQ(table.find("play")->second, "");
    EXPECT_TRUE(table.find("Play") == table.end());
    EXPECT_TRUE(table.contains("title"));
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.contains("title"));
}

TEST(TextTable, ManyTextsStayReadableAsTheBufferGrows) {
    TextTable table;
    // Lengths vary with i: key53 holds "aaa53". Lookups start after the last insertion, so early
    // texts have been through all the growth.
    for (int i = 0; i < 2000; ++i) table.insert_or_assign("key" + std::to_string(i), std::string(i % 50, 'a') + std::to_string(i));
    ASSERT_EQ(table.size(), 2000u);
    for (int i = 0; i < 2000; ++i) {
        const auto found = table.find("key" + std::to_string(i));
        ASSERT_TRUE(found != table.end()) << i;
        EXPECT_EQ(found->second, std::string(i % 50, 'a') + std::to_string(i));
    }
}

TEST(TextTable, EqualityIgnoresOrderAndCopiesAreDeep) {
    TextTable a;
    a.insert_or_assign("x", "1");
    a.insert_or_assign("y", "2");
    TextTable b;
    b.insert_or_assign("y", "2");
    // The keys match but one text differs, so this shows that equality compares texts too; setting
    // x to "1" then makes the tables equal.
    b.insert_or_assign("x", "0");
    EXPECT_NE(a, b);
    b.insert_or_assign("x", "1");
    EXPECT_EQ(a, b);
    TextTable copy = a;
    // The source is changed this time, and the copy must keep the old text.
    a.insert_or_assign("x", "changed");
    EXPECT_EQ(copy.find("x")->second, "1");
}

TEST(TextTable, JsonReadsItAsAMapOfTextsThroughTextAndTree) {
    // Non-text values take their text form, null the empty text, as in a map of texts.
    const std::string text = R"({"a":"caf\u00e9","b":12,"c":null,"d":true,"a":"again"})";
    // The repeated "a" ends as "again" in first place, followed by b "12", c "" and d "True".
    const auto direct = CorvaneJson::Deserialize<TextTable>(text);
    TextTable fromTree;
    UnsafeConverter().Fill(CorvaneJson::Deserialize(text), fromTree);
    EXPECT_EQ(direct, fromTree);
    const auto map = CorvaneJson::Deserialize<std::map<std::string, std::string>>(text);
    // The map enumerates sorted, the table by first insertion; the names here are already
    // alphabetical, so both orders agree.
    EXPECT_EQ(Items(direct), (std::vector<std::pair<std::string, std::string>>(map.begin(), map.end())));
    // Equality ignores order, so comparing the written texts also checks that both ways of reading
    // give the same sequence.
    EXPECT_EQ(CorvaneJson::Serialize(direct), CorvaneJson::Serialize(fromTree));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
