#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/GZip.h"

namespace Platform::GZip {
namespace {

using ByteList = std::vector<std::uint8_t>;

ByteList BytesOf(std::string_view text) { return ByteList(text.begin(), text.end()); }

// A text long and varied enough that the output needs several buffer sizes.
std::string SampleText() {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "word " + std::to_string(i * 7919 % 10007) + (i % 13 ? " " : "\n");
    return text;
}

TEST(GZip, RoundTrip) {
    for (const std::string& text : {std::string(), std::string("a"), std::string("kış ağacı"), SampleText()}) {
        const ByteList packed = Compress(text);
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(Decompress(packed), BytesOf(text)) << text.size();
    }
    EXPECT_LT(Compress(SampleText()).size(), SampleText().size() / 3);
}

TEST(GZip, DecoderStopsAtTheEndOfTheFirstMember) {
    ByteList packed = Compress(std::string_view("first"));
    const ByteList second = Compress(std::string_view("second"));
    ByteList twoMembers = packed;
    twoMembers.insert(twoMembers.end(), second.begin(), second.end());
    EXPECT_EQ(Decompress(twoMembers), BytesOf("first"));

    packed.insert(packed.end(), {0x00, 0xFF, 0x13, 0x37});
    EXPECT_EQ(Decompress(packed), BytesOf("first"));
}

TEST(GZip, CorruptInputIsAnError) {
    const ByteList packed = Compress(SampleText());

    EXPECT_EQ(Decompress(ByteList{}), std::nullopt);
    EXPECT_EQ(Decompress(BytesOf("plain text, not gzip")), std::nullopt);
    EXPECT_EQ(Decompress(ByteList(packed.begin(), packed.begin() + 10)), std::nullopt);  // header only
    EXPECT_EQ(Decompress(ByteList(packed.begin(), packed.end() - 4)), std::nullopt);     // length missing

    ByteList badCrc = packed;
    badCrc[badCrc.size() - 6] ^= 0x01;
    EXPECT_EQ(Decompress(badCrc), std::nullopt);

    ByteList badData = packed;
    for (std::size_t i = 20; i < 60; ++i) badData[i] = 0xFF;
    EXPECT_EQ(Decompress(badData), std::nullopt);
}

}  // namespace
}  // namespace Platform::GZip
