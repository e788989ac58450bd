/*
 * Checks how CompareVersions orders version texts, first over a table of pairs and then on very
 * long texts that would punish a comparison recursing once per character.
 */
#include "sdk/core/json/CorvaneParser.h"

#include <gtest/gtest.h>

#include <string>

namespace Lanmere::Corvane::Tools {
namespace {

struct VersionCase {
    const char* first;
    const char* second;
    int sign;
};

class CorvaneParserCompare : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CorvaneParserCompare, OrdersVersionTexts) {
    const auto& c = GetParam();
    const int result = CorvaneParser::CompareVersions(c.first, c.second);
    // Reduces the result to -1, 0 or 1, since only its sign counts and not its size: a result of 8
    // becomes 1 - 0 = 1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.first << " vs " << c.second;
}

// Number parts compare as numbers, so "1.2" is below "1.10" because 2 is below 10. A missing part
// counts as zero, which makes "2.0" equal to "2". A letter suffix ranks below the plain version
// and ignores case, and a blank text compares equal to "1".
INSTANTIATE_TEST_SUITE_P(
    Versions, CorvaneParserCompare,
    ::testing::Values(VersionCase{"1.2", "1.10", -1}, VersionCase{"1.9", "1.10", -1}, VersionCase{"2.0", "2", 0},
                      VersionCase{"1.2.3", "1.2.3", 0}, VersionCase{"1.0", "1.0b", 1}, VersionCase{"1.0b", "1.0", -1},
                      VersionCase{"1.0b2", "1.0b10", -1}, VersionCase{"1.0a", "1.0B", -1}, VersionCase{"1.0b", "1.0B", 0},
                      VersionCase{" ", "1", 0}, VersionCase{"", "1", 0}, VersionCase{"1..2", "1.2", 0},
                      VersionCase{"3", "2.9.9", 1}, VersionCase{"2147483647", "0", 1}, VersionCase{"0", "2147483647", -1},
                      VersionCase{"1.0-rc2", "1.0-rc10", -1}, VersionCase{"1.b2", "1.2", -1},
                      VersionCase{"1.0x\nb", "1.0", 0}));

TEST(CorvaneParser, AVeryLongVersionTextIsComparedWithoutExhaustingTheStack) {
    const std::string longPart = "1" + std::string(1000000, 'x') + "2";
    EXPECT_LT(CorvaneParser::CompareVersions(longPart, "1"), 0);
    EXPECT_GT(CorvaneParser::CompareVersions("1.0b3", "1.0b" + std::string(100000, '-') + "2"), 0);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
