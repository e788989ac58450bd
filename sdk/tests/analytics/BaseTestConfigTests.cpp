/*
 * Runs one row of expected answers per relation through both the version table and the date table,
 * so the two must agree on all six relations.
 */
#include "sdk/analytics/BaseTestConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace Lanmere::Corvane::GameData::Internal {
namespace {

struct RelationCase {
    const char* relation;
    bool smaller;  // "1.9.5" against "1.10"
    bool equal;    // "1.10" against "1.10"
    bool greater;  // "1.10.0" against "1.10"
};

TEST(BaseTestConfig, TablesAnswerEachRelation) {
    const auto& versions = BaseTestConfig::VersionComparisonFunctions();
    const auto& dates = BaseTestConfig::DateTimeComparisonFunctions();
    const Platform::DateTime early(2025, 3, 5, 0, 0, 0, Platform::DateTimeKind::Utc);
    const Platform::DateTime late(2025, 3, 6, 0, 0, 0, Platform::DateTimeKind::Utc);
    // Each row gives the answers for smaller, equal and greater. Versions compare piece by piece
    // as numbers, so 1.9.5 is below 1.10 because 9 is below 10, and 1.10.0 counts as greater than
    // 1.10.
    for (const RelationCase& c : {RelationCase{"<", true, false, false}, RelationCase{"<=", true, true, false},
                                  RelationCase{">", false, false, true}, RelationCase{">=", false, true, true},
                                  RelationCase{"==", false, true, false}, RelationCase{"!=", true, false, true}}) {
        SCOPED_TRACE(c.relation);
        // at() throws for a relation that is not in the table, so a missing entry fails the test.
        const auto version = versions.at(c.relation);
        EXPECT_EQ(version("1.9.5", "1.10"), c.smaller);
        EXPECT_EQ(version("1.10", "1.10"), c.equal);
        EXPECT_EQ(version("1.10.0", "1.10"), c.greater);
        // Holds for "!=" too, so an unreadable version is not treated as merely different.
        EXPECT_FALSE(version("1.x", "1.10")) << "no relation for a text that is not a version";
        const auto date = dates.at(c.relation);
        EXPECT_EQ(date(early, late), c.smaller);
        EXPECT_EQ(date(late, late), c.equal);
        EXPECT_EQ(date(late, early), c.greater);
    }
    // Together with the lookups above, this rules out extra relations.
    EXPECT_EQ(versions.size(), 6u);
    EXPECT_EQ(dates.size(), 6u);
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
