/*
 * Serialises as the derived type, so DailyId and ExtraWords are written too.
 */
#include "game/core/save/DailySaveData.h"

#include "sdk/core/json/CorvaneJson.h"

namespace Game {

std::string DailySaveData::SerializeData() const { return Lanmere::Corvane::Tools::CorvaneJson::Serialize(*this); }

}  // namespace Game
