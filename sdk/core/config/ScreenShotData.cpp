/*
 * Pairs the two parallel lists index by index up to the shorter one, so surplus values are dropped
 * just like surplus keys.
 */
#include "sdk/core/config/ScreenShotData.h"

#include <algorithm>

namespace Lanmere::Corvane::Core {

std::map<GameData::Language, std::string> ScreenShotData::LanguageDict() const {
    std::map<GameData::Language, std::string> dict;
    const std::size_t count = std::min(LanguageKeys.size(), LanguageValues.size());
    for (std::size_t i = 0; i < count; ++i) dict[LanguageKeys[i]] = LanguageValues[i];
    return dict;
}

}  // namespace Lanmere::Corvane::Core
