/*
 * Serialises as the derived type, so LevelId and ExtraWords are written too.
 */
#include "game/core/save/LevelSaveData.h"

#include "sdk/core/json/CorvaneJson.h"

namespace Game {

std::string LevelSaveData::SerializeData() const { return Lanmere::Corvane::Tools::CorvaneJson::Serialize(*this); }

}  // namespace Game
