#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Sha.h"

namespace Platform::Sha {
namespace {

TEST(Sha, KnownDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha512Hex("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Sha, RawDigestMatchesHex) {
    const std::vector<std::uint8_t> bytes = {'a', 'b', 'c'};
    const auto digest = Sha256(bytes);
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest[0], 0xBA);
    EXPECT_EQ(ToHex(digest), Sha256Hex(bytes));
    EXPECT_EQ(Sha512(bytes).size(), 64u);
    EXPECT_EQ(Md5(bytes).size(), 16u);
}

}  // namespace
}  // namespace Platform::Sha
