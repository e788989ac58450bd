#include "game/shell/storage/LegacyTextFiles.h"

#include <exception>
#include <string>
#include <string_view>

#include "game/shell/storage/StringSaver.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Core::PersistentData;

constexpr const char* DATA_TAG = "DATA";

// The milestone table as its text holds it: an object of kind names to [next reach value, times
// reached]. A text that does not read (cut short, another shape) is no table.
bool IsLevelEndTable(std::string_view text) {
    Lanmere::Corvane::Tools::JsonObject tree;
    try {
        tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
    } catch (const std::exception&) {
        return false;
    }
    const auto* table = tree.AsMap();
    if (table == nullptr) return false;
    for (const auto& entry : *table) {
        const auto* pair = entry.Value().AsList();
        if (pair == nullptr || pair->size() != 2) return false;
        for (const auto& number : *pair) {
            if (number.AsLong() == nullptr) return false;
        }
    }
    return true;
}

// Writes the domain's changes now and waits for the write; true when everything it holds is on
// disk (a full disk leaves it unsaved, to be tried again later by the store itself).
bool SaveNow(std::string_view domain) {
    PersistentData::Save(domain);
    PersistentData::WaitForSaves();
    return !PersistentData::GetDomainData(domain)->HasUnsavedChanges();
}

}  // namespace

bool LegacyTextFiles::MigrateDailyQuestData() {
    const std::string text = StringSaver::LoadString(DailyQuestFile);
    if (text.empty()) return false;
    Platform::Engine::Application::Current().Preferences().SetString(DailyQuestPreference, text);
    StringSaver::DeleteFile(DailyQuestFile);
    return true;
}

bool LegacyTextFiles::MigrateLevelEndRuntimeData() {
    try {
        const std::string text = StringSaver::LoadString(LevelEndRuntimeFile);
        if (text.empty()) return false;
        if (PersistentData::Has(LevelEndRuntimeFile, LevelEndRuntimeDomain)) {
            // The stored table is the one in use. A file holding that very text is what a move left
            // behind when it stopped between the save and the delete; any other text stays.
            const auto stored = PersistentData::Get<std::string>(LevelEndRuntimeFile, std::string(), LevelEndRuntimeDomain);
            if (stored == text && SaveNow(LevelEndRuntimeDomain)) StringSaver::DeleteFile(LevelEndRuntimeFile);
            return false;
        }
        if (!IsLevelEndTable(text)) {
            Log::Warning(DATA_TAG, std::string("The file ") + LevelEndRuntimeFile + " holds no milestone table; it is left as it is");
            return false;
        }
        PersistentData::Set(LevelEndRuntimeFile, text, LevelEndRuntimeDomain);
        // The file goes only once its text is on disk in its new home; until then the next start
        // finds both and the stored copy's equal text lets the file go then.
        if (SaveNow(LevelEndRuntimeDomain)) StringSaver::DeleteFile(LevelEndRuntimeFile);
        return true;
    } catch (const std::exception& error) {
        // The file or the domain could not be read: both stay as they are for a later start.
        Log::Warning(DATA_TAG, std::string("The file ") + LevelEndRuntimeFile + " was not moved: " + error.what());
        return false;
    }
}

}  // namespace Game
