#pragma once

#include <cstdint>
#include <string>

#include "framework/context/Hooks.h"
#include "game/profile/ProfileData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// The player's profile: display name, avatar index and the introduction flag, and whether the profile
// feature is open at all. The record is read when the menu's UI context initialises (a first start
// writes the empty record at once), written by every setter as it stands (the name neither trimmed nor
// limited) and once more at dismissal; SetIconIndex then sends AvatarUpdatedEvent, also when the index
// is unchanged. The open test asks the remote record "profile_page_parameters" at every call: closed
// while it is not open (or cannot be read), else open from its minimum level on. A stored text that
// does not parse starts a fresh record in memory, which the next save writes over.
// Lives in the menu UI context; the inventory belongs to the project context. Main thread only.
class ProfileService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* PROFILE_DATA_KEY = "ProfileData";
    static constexpr const char* PROFILE_DATA_DOMAIN = "Default";

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    bool IsActiveAndConditionsMet() const;
    const std::string& Username() const { return _data.Username; }
    std::int32_t IconIndex() const { return _data.IconIndex; }
    bool HasIntroFinished() const { return _data.HasIntroFinished; }

    void SetUsername(const std::string& username);
    void SetIconIndex(std::int32_t iconIndex);
    void SetHasIntroFinished(bool hasIntroFinished);

private:
    void Load();
    void Save() const;

    PlayerInventory* _playerInventory = nullptr;
    ProfileData _data;
};

}  // namespace Game
