#include "game/shell/storage/LegacyTextFiles.h"

#include <string>

#include "game/shell/storage/StringSaver.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

bool LegacyTextFiles::MigrateDailyQuestData() {
    const std::string text = StringSaver::LoadString(DailyQuestFile);
    if (text.empty()) return false;
    Platform::Engine::Application::Current().Preferences().SetString(DailyQuestPreference, text);
    StringSaver::DeleteFile(DailyQuestFile);
    return true;
}

bool LegacyTextFiles::MigrateLevelEndRuntimeData() {
    using Lanmere::Corvane::Core::PersistentData;
    if (PersistentData::Has(LevelEndRuntimeFile, LevelEndRuntimeDomain)) return false;
    const std::string text = StringSaver::LoadString(LevelEndRuntimeFile);
    if (text.empty()) return false;
    if (Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text).GetKind() !=
        Lanmere::Corvane::Tools::JsonObject::Kind::Map) {
        return false;
    }
    PersistentData::Set(LevelEndRuntimeFile, text, LevelEndRuntimeDomain);
    StringSaver::DeleteFile(LevelEndRuntimeFile);
    return true;
}

}  // namespace Game
