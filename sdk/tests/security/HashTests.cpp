/*
 * Compares the SHA-256 and SHA-512 helpers with known digests in lower-case hex, where two
 * characters stand for each byte: 64 bytes give 128 characters.
 */
#include "sdk/core/security/Hash.h"

#include <gtest/gtest.h>

namespace Lanmere::Corvane::Tools {
namespace {

TEST(Hash, LowerCaseHexDigests) {
    EXPECT_EQ(Hash::GetSHA256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hash::GetSHA512Hash("abc").size(), 128u);
    EXPECT_EQ(Hash::GetSHA512Hash("abc").substr(0, 16), "ddaf35a193617aba");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
