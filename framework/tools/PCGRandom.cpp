/*
 * Keeps the shared generator in a function-local static, so every caller advances one sequence.
 */
#include "framework/tools/PCGRandom.h"

namespace Lanmere::Tandrel::Tools {

PCGRandom& PCGRandom::Default() {
    static PCGRandom instance;
    return instance;
}

}  // namespace Lanmere::Tandrel::Tools
