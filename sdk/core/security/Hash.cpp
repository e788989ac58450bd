/*
 * Picks the platform digest for the algorithm: Sha512 has its own branch, any other value gets
 * SHA-256.
 */
#include "sdk/core/security/Hash.h"

#include "platform/runtime/Sha.h"

namespace Lanmere::Corvane::Tools {

std::string Hash::GetHash(Algorithm algorithm, std::string_view input) {
    return algorithm == Algorithm::Sha512 ? Platform::Sha::Sha512Hex(input) : Platform::Sha::Sha256Hex(input);
}

}  // namespace Lanmere::Corvane::Tools
