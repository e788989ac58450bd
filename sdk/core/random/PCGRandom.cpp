/*
 * Keeps the shared generator in a function-local static, so its callers all advance one sequence.
 */
#include "sdk/core/random/PCGRandom.h"

namespace Lanmere::Corvane::Tools {

PCGRandom& PCGRandom::Default() {
    static PCGRandom _DefaultInstance;
    return _DefaultInstance;
}

}  // namespace Lanmere::Corvane::Tools
