/*
 * Writes the shared record out as JSON and keeps a word list free of repeats by searching it
 * before each append.
 */
#include "game/core/save/BaseSaveData.h"

#include <algorithm>

#include "sdk/core/json/CorvaneJson.h"

namespace Game {

std::string BaseSaveData::SerializeData() const { return Lanmere::Corvane::Tools::CorvaneJson::Serialize(*this); }

void BaseSaveData::AddOnce(std::vector<std::string>& list, const std::string& word) {
    if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
}

}  // namespace Game
