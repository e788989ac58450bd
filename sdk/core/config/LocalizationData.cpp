/*
 * Answers lookups by scanning Tables from the front, so the order of the entries decides which one
 * wins.
 */
#include "sdk/core/config/LocalizationData.h"

#include <algorithm>

namespace Lanmere::Corvane::Core {

const std::string* LocalizationData::TablePath(GameData::Language language) const {
    for (const Entry& entry : Tables) {
        // The pointer leads into Tables and is valid only while that vector stays unchanged.
        if (entry.Language == language) return &entry.Table;
    }
    return nullptr;
}

std::vector<GameData::Language> LocalizationData::Languages() const {
    std::vector<GameData::Language> languages;
    for (const Entry& entry : Tables) {
        // For entries English, French, English the result is English, French.
        if (std::find(languages.begin(), languages.end(), entry.Language) == languages.end()) {
            languages.push_back(entry.Language);
        }
    }
    return languages;
}

}  // namespace Lanmere::Corvane::Core
