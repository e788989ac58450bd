#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Base64.h"

namespace Platform::Base64 {
namespace {

using ByteList = std::vector<std::uint8_t>;

TEST(Base64, PaddingFollowsTheLength) {
    const struct {
        ByteList bytes;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{0x4D}, "TQ=="},
        {{0x4D, 0x61}, "TWE="},
        {{0x4D, 0x61, 0x6E}, "TWFu"},
        {{0x4D, 0x61, 0x6E, 0x00}, "TWFuAA=="},
        {{0xFB, 0xFF, 0xBF}, "+/+/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.bytes), c.text);
        EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(Encode(std::string_view("hello")), "aGVsbG8=");
}

TEST(Base64, DecodeSkipsLineBreaksAndSpaces) {
    EXPECT_EQ(Decode("TW\r\nFu \tTQ==\n"), (ByteList{0x4D, 0x61, 0x6E, 0x4D}));
}

TEST(Base64, DecodeRefusesMalformedText) {
    for (const char* text : {"TQ", "TQ=", "TWE", "T===", "====", "TQ==TQ==", "TQ=A", "TW=u", "TWF*",
                             "TWFu-_==", "TWFuA"}) {
        EXPECT_EQ(Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Platform::Base64
