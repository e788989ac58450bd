/*
 * Keeps one ProfileData record in memory and mirrors it as JSON text in PersistentData. Load fills
 * the record, each setter changes one field and then stores the whole record through Save.
 * Initialize therefore has to run before a setter: otherwise the defaults of the other fields
 * would be written over the stored profile.
 */
#include "game/profile/ProfileService.h"

#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/parameters/ProfilePageParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/LogConsole.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

using Lanmere::Corvane::Core::PersistentData;
using Lanmere::Corvane::Tools::CorvaneJson;

void ProfileService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

void ProfileService::Initialize() { Load(); }

void ProfileService::Dismiss() { Save(); }

bool ProfileService::IsActiveAndConditionsMet() const {
    const auto parameters = RemoteConfigController::GetProfilePageParameters();
    if (parameters == nullptr || !parameters->isOpen) return false;
    // Without an inventory the level counts as 0, so with a minLevel of 5 the page stays closed,
    // just as at level 4; level 5 opens it.
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    return level >= parameters->minLevel;
}

void ProfileService::SetUsername(const std::string& username) {
    _data.Username = username;
    Save();
}

void ProfileService::SetIconIndex(std::int32_t iconIndex) {
    _data.IconIndex = iconIndex;
    // Saved before the event goes out, so a listener finds the new index both in memory and in the
    // store.
    Save();
    ::SendEvent(this, AvatarUpdatedEvent{});
}

void ProfileService::SetHasIntroFinished(bool hasIntroFinished) {
    _data.HasIntroFinished = hasIntroFinished;
    Save();
}

void ProfileService::Load() {
    const std::string text = PersistentData::Get<std::string>(PROFILE_DATA_KEY, std::string(), PROFILE_DATA_DOMAIN);
    if (text.empty()) {
        _data = ProfileData{};
        Save();
        return;
    }
    try {
        _data = CorvaneJson::Deserialize<ProfileData>(text);
    } catch (const std::exception& error) {
        Platform::Engine::LogConsole::Warning(std::string("ProfileService: stored profile unreadable, starting afresh: ") + error.what());
        _data = ProfileData{};
    }
}

void ProfileService::Save() const { PersistentData::Set(PROFILE_DATA_KEY, CorvaneJson::Serialize(_data), PROFILE_DATA_DOMAIN); }

}  // namespace Game
