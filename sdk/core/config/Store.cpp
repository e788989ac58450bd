/*
 * Turns a Store into its name with a switch whose strings match those in EnumMembers; keep the two
 * in step.
 */
#include "sdk/core/config/Store.h"

namespace Lanmere::Corvane::Core {

std::string_view StoreName(Store store) {
    switch (store) {
        case Store::Unknown: return "Unknown";
        case Store::Arcade: return "Arcade";
        case Store::AppStore: return "AppStore";
        case Store::PlayStore: return "PlayStore";
        case Store::Amazon: return "Amazon";
        case Store::Huawei: return "Huawei";
        case Store::Samsung: return "Samsung";
        case Store::Xiaomi: return "Xiaomi";
        case Store::Oppo: return "Oppo";
    }
    // Reached only by a value outside the enum, such as a cast 7.
    return "Unknown";
}

}  // namespace Lanmere::Corvane::Core
