#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Core {

// The store a build is made for, or that installed the app.
enum class Store {
    Unknown = -9999,
    Arcade = -2,
    AppStore = -1,
    PlayStore = 0,
    Amazon = 1,
    Huawei = 2,
    Samsung = 3,
    Xiaomi = 4,
    Oppo = 5,
};

// Every store with its name; the SDK JSON reads stores by these names.
constexpr auto EnumMembers(Store) {
    using P = std::pair<Store, std::string_view>;
    return std::array{P{Store::Unknown, "Unknown"}, P{Store::Arcade, "Arcade"},   P{Store::AppStore, "AppStore"},
                      P{Store::PlayStore, "PlayStore"}, P{Store::Amazon, "Amazon"}, P{Store::Huawei, "Huawei"},
                      P{Store::Samsung, "Samsung"}, P{Store::Xiaomi, "Xiaomi"},   P{Store::Oppo, "Oppo"}};
}

// The enumerator's name ("PlayStore"); "Unknown" for a number that names no store.
std::string_view StoreName(Store store);

}  // namespace Lanmere::Corvane::Core
