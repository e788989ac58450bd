#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/runtime/Guid.h"

namespace Platform {
namespace {

// The base library writes the identifier with these bytes as "00112233-4455-6677-8899-aabbccddeeff".
constexpr Guid::Bytes Sample = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

TEST(Guid, TextFormsUseTheBaseLibraryByteOrder) {
    const Guid guid = Guid::FromBytes(Sample);
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(guid.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(guid.ToString("p"), "(00112233-4455-6677-8899-aabbccddeeff)");
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(guid.ToString("X"), std::invalid_argument);
}

TEST(Guid, ParsesEveryFormAndRefusesTheRest) {
    const Guid expected = Guid::FromBytes(Sample);
    for (const char* text : {"00112233-4455-6677-8899-aabbccddeeff", " 00112233-4455-6677-8899-AABBCCDDEEFF\n",
                             "00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff}",
                             "(00112233-4455-6677-8899-aabbccddeeff)"}) {
        EXPECT_EQ(Guid::TryParse(text), expected) << text;
    }
    for (const char* text : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899-aabbccddeefg",
                             "0011223344-55-6677-8899-aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff)",
                             "00112233-4455-6677-8899+aabbccddeeff"}) {
        EXPECT_EQ(Guid::TryParse(text), std::nullopt) << text;
    }
}

TEST(Guid, NewGuidsAreRandomVersionFour) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::TryParse(text)->ToString(), text);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Guid, BytesAndOrdering) {
    const Guid guid = Guid::FromBytes(Sample);
    EXPECT_EQ(guid.ToByteArray(), Sample);
    EXPECT_EQ(Guid::FromBytes(std::span<const std::uint8_t>(Sample.data(), 15)), std::nullopt);
    EXPECT_TRUE(Guid().IsEmpty());
    // Ordered by the first field as a number, though its low byte comes first in the array.
    EXPECT_LT(*Guid::TryParse("00000001-0000-0000-0000-000000000000"),
              *Guid::TryParse("00000100-0000-0000-0000-000000000000"));
    EXPECT_LT(*Guid::TryParse("7fffffff-0000-0000-0000-000000000000"),
              *Guid::TryParse("80000000-0000-0000-0000-000000000000"));
}

}  // namespace
}  // namespace Platform
