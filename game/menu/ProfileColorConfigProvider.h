#pragma once

#include <memory>

#include "framework/context/Hooks.h"
#include "game/menu/ProfileColorConfig.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class ProfileService;

// The colours and the icon of the player's chosen avatar, from the palettes' configuration given at
// construction and the profile's avatar icon index, so that the profile popup and the menu's
// profile button take the avatar's colours. Without the profile service or the configuration every
// colour is white (with a warning per colour asked) and there is no palette or icon. Its hooks do
// nothing; the menu's UI context builds it with the scene's configuration.
class ProfileColorConfigProvider final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* LOG_TAG = "Profile";

    ProfileColorConfigProvider() = default;
    explicit ProfileColorConfigProvider(std::shared_ptr<const ProfileColorConfig> config) : _config(std::move(config)) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override {}
    void Dismiss() override {}

    Platform::Engine::Color GetColor(ProfileColorType type) const;
    Platform::Engine::Color GetColorWithAvatarIndex(int avatarIndex, ProfileColorType type) const;
    const AvatarPalette* GetCurrentPalette() const;
    std::shared_ptr<Platform::Engine::Sprite> GetCurrentIcon() const;
    // The icon of palette `avatarIndex`, or none.
    std::shared_ptr<Platform::Engine::Sprite> GetIconWithAvatarIndex(int avatarIndex) const;

private:
    ProfileService* _profileService = nullptr;
    std::shared_ptr<const ProfileColorConfig> _config;
};

}  // namespace Game
