/*
 * Answers colour and icon requests by combining the profile's icon index with the shared palette
 * configuration. The index is read at each call and nothing is cached, so a changed avatar shows
 * at the next request.
 */
#include "game/menu/ProfileColorConfigProvider.h"

#include "framework/injection/Injector.h"
#include "game/profile/ProfileService.h"
#include "platform/engine/Sprite.h"
#include "sdk/core/logging/Log.h"

namespace Game {

void ProfileColorConfigProvider::Inject(Lanmere::Tandrel::Injector& in) { in(_profileService, false); }

Platform::Engine::Color ProfileColorConfigProvider::GetColor(ProfileColorType type) const {
    if (_profileService == nullptr || _config == nullptr) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "ProfileColorConfigProvider: ProfileService or Config is null!");
        return {1, 1, 1, 1};
    }
    return _config->GetColor(_profileService->IconIndex(), type);
}

// Needs no profile service, as the caller gives the index, and returns white without a warning
// when there is no configuration.
Platform::Engine::Color ProfileColorConfigProvider::GetColorWithAvatarIndex(int avatarIndex, ProfileColorType type) const {
    return _config != nullptr ? _config->GetColor(avatarIndex, type) : Platform::Engine::Color{1, 1, 1, 1};
}

// The pointer leads into the configuration's palette list, so it must not be kept beyond the
// configuration's life or a change to that list.
const AvatarPalette* ProfileColorConfigProvider::GetCurrentPalette() const {
    if (_profileService == nullptr || _config == nullptr) return nullptr;
    return _config->GetPalette(_profileService->IconIndex());
}

std::shared_ptr<Platform::Engine::Sprite> ProfileColorConfigProvider::GetCurrentIcon() const {
    const AvatarPalette* palette = GetCurrentPalette();
    // Null can mean either no palette for the index or a palette without an icon.
    return palette != nullptr ? palette->Icon : nullptr;
}

std::shared_ptr<Platform::Engine::Sprite> ProfileColorConfigProvider::GetIconWithAvatarIndex(int avatarIndex) const {
    const AvatarPalette* palette = _config != nullptr ? _config->GetPalette(avatarIndex) : nullptr;
    return palette != nullptr ? palette->Icon : nullptr;
}

}  // namespace Game
