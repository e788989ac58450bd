#pragma once

#include <string_view>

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

// The enumerator's name ("PlayStore"); "Unknown" for a number that names no store.
std::string_view StoreName(Store store);

}  // namespace Lanmere::Corvane::Core
