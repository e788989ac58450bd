// Links the platform layer from the embedding project and uses it: a Base64 round trip.
#include <cstdio>
#include <string>

#include "platform/runtime/Base64.h"

int main() {
    const auto bytes = Platform::Base64::Decode(Platform::Base64::Encode("embedded"));
    if (!bytes || std::string(bytes->begin(), bytes->end()) != "embedded") {
        std::puts("the platform layer gave a wrong round trip");
        return 1;
    }
    std::puts("the platform layer links and runs from an outside project");
    return 0;
}
