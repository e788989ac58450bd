/*
 * Turns the quest and koi records into JSON text and back, holding them in the preference store.
 * Reading runs from Read to Parse, and a koi record then passes through Relink, which restores
 * shared objects that JSON cannot express. SaveData is the one place that writes a record in full,
 * and SyncWithCloud ends in it after choosing between copies. The class keeps no state of its own,
 * so the caller holds the live records and must take over the ones returned.
 */
#include "game/quest/QuestDataRepository.h"

#include <exception>

#include "game/shell/storage/StringSaver.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* QUEST_REPOSITORY_TAG = "DAILY_QUEST";

// Gives an empty text when there is no store or no such key; Parse turns that into a null record
// without logging a warning.
std::string Read(const char* key) {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    return preferences != nullptr ? preferences->GetString(key, "") : std::string();
}

// A text that fails to parse is logged and gives null, so callers treat it like a record that was
// never saved.
template <class T>
std::shared_ptr<T> Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<T>(Lanmere::Corvane::Tools::CorvaneJson::Deserialize<T>(text));
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Warning(QUEST_REPOSITORY_TAG, std::string("[DailyQuest] A stored record cannot be read: ") + error.what());
        return nullptr;
    }
}

// Deserializing creates separate objects for the current koi and for its entry in a list, so
// progress made on one would not show in the other. Each entry with the same fishId is replaced:
// with current koi 7 and a list of 3, 7, 9, the second pointer becomes the current object and the
// list's own copy of 7 is dropped. The current koi must not be null.
void Relink(std::optional<FishList>& list, const std::shared_ptr<FishRuntimeDatum>& current) {
    if (!list.has_value()) return;
    for (auto& fish : *list) {
        if (fish != nullptr && fish->fishId == current->fishId) fish = current;
    }
}

}  // namespace

std::shared_ptr<DailyQuestData> QuestDataRepository::ParseQuest(const std::string& text) { return Parse<DailyQuestData>(text); }

std::shared_ptr<FishCollectionData> QuestDataRepository::ParseFish(const std::string& text) {
    auto fish = Parse<FishCollectionData>(text);
    if (fish != nullptr && fish->CurrentFishRuntimeData != nullptr) {
        Relink(fish->FishRuntimeData, fish->CurrentFishRuntimeData);
        Relink(fish->CollectedFishRuntimeData, fish->CurrentFishRuntimeData);
    }
    return fish;
}

// Copies the text as it stands, without parsing it, over the device key only; the cloud key
// changes at the next SaveData. A file that cannot be read is left in place, so a later load tries
// again.
void QuestDataRepository::MigrateStringSaverData() {
    std::string text;
    try {
        text = StringSaver::LoadString(DailyQuestConstants::DAILY_QUEST_DATA_KEY);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Warning(QUEST_REPOSITORY_TAG, std::string("[DailyQuest] The old quest file cannot be read: ") + error.what());
        return;
    }
    if (text.empty()) return;
    if (auto* preferences = Platform::Engine::Application::CurrentPreferences()) {
        preferences->SetString(DailyQuestConstants::DAILY_QUEST_DATA_KEY_LOCAL, text);
    }
    StringSaver::DeleteFile(DailyQuestConstants::DAILY_QUEST_DATA_KEY);
}

std::shared_ptr<DailyQuestData> QuestDataRepository::LoadQuestData() {
    // The move must come before the read, or a record still in the file would be missed on this
    // load.
    MigrateStringSaverData();
    return ParseQuest(Read(DailyQuestConstants::DAILY_QUEST_DATA_KEY_LOCAL));
}

std::shared_ptr<FishCollectionData> QuestDataRepository::LoadFishCollectionData() {
    return ParseFish(Read(DailyQuestConstants::DAILY_QUEST_FISH_DATA_KEY_LOCAL));
}

void QuestDataRepository::SaveData(DailyQuestData* quest, FishCollectionData* fish) {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    // One time is taken for both records, so a quest and a koi record saved together carry equal
    // dates. A null record is skipped and its keys keep their earlier text.
    const Platform::DateTime now = DateExtension::Now();
    if (quest != nullptr) {
        // The date must be set before serializing, because SyncWithCloud compares the dates found
        // inside the stored text.
        quest->SaveDate = now;
        const std::string text = Lanmere::Corvane::Tools::CorvaneJson::Serialize(*quest);
        if (preferences != nullptr) {
            preferences->SetString(DailyQuestConstants::DAILY_QUEST_DATA_KEY, text);
            preferences->SetString(DailyQuestConstants::DAILY_QUEST_DATA_KEY_LOCAL, text);
        }
    }
    if (fish != nullptr) {
        fish->SaveDate = now;
        const std::string text = Lanmere::Corvane::Tools::CorvaneJson::Serialize(*fish);
        if (preferences != nullptr) {
            preferences->SetString(DailyQuestConstants::DAILY_QUEST_FISH_DATA_KEY, text);
            preferences->SetString(DailyQuestConstants::DAILY_QUEST_FISH_DATA_KEY_LOCAL, text);
        }
    }
}

std::pair<std::shared_ptr<DailyQuestData>, std::shared_ptr<FishCollectionData>> QuestDataRepository::SyncWithCloud(
    std::shared_ptr<DailyQuestData> localQuest, std::shared_ptr<FishCollectionData> localFish) {
    auto cloudQuest = ParseQuest(Read(DailyQuestConstants::DAILY_QUEST_DATA_KEY));
    auto cloudFish = ParseFish(Read(DailyQuestConstants::DAILY_QUEST_FISH_DATA_KEY));
    // The two records are chosen separately, so the quest may come from the cloud while the koi
    // stays local. Equal dates keep the live object: 10:05 in the cloud beats 10:00 here, 10:00
    // does not.
    if (cloudQuest != nullptr && (localQuest == nullptr || cloudQuest->SaveDate > localQuest->SaveDate)) localQuest = cloudQuest;
    if (cloudFish != nullptr && (localFish == nullptr || cloudFish->SaveDate > localFish->SaveDate)) localFish = cloudFish;
    SaveData(localQuest.get(), localFish.get());
    return {localQuest, localFish};
}

}  // namespace Game
