#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/menu/explore/MusicPlayerModels.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ColorProvider;
class ExplorePopupViewController;
class MusicPlayerPopupView;
class SettingsService;
struct MusicPlayerOpenedEvent;

// The calm view's music player: MusicPlayerOpenedEvent opens it on top at once with one row per
// song of the current theme (the clips' names), the playing one marked with the theme source's
// spectrum bars. Picking another song switches music on at the theme's level first when it was
// off, makes the previous row idle, forces the song as the theme's and tells the opener; the
// playing row ignores taps. The opener's close callback runs when the closing animation starts.
// Closing reports "serenity_music_player_opened" with the gallery's set and the song picked (-1
// before any). A service of the menu scene, eager; main thread only.
class MusicPlayerPopupViewController final : public BasePopupViewController<MusicPlayerPopupView> {
    using Base = BasePopupViewController<MusicPlayerPopupView>;

public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return true; }
    float OpeningDuration() const override { return 0; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    std::vector<MusicHolderViewModel> GetMusicHolderViewModels();
    void OnMusicClicked(std::int32_t index);
    std::int32_t CurrentSongIndex() const { return _currentSongIndex; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::MusicPlayerPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnMusicPlayerPopupOpen(const MusicPlayerOpenedEvent& event);
    bool IsMusicOn() const;

    ColorProvider* _colorProvider = nullptr;
    SettingsService* _settingsService = nullptr;
    ExplorePopupViewController* _explorePopupViewController = nullptr;
    std::int32_t _currentSongIndex = -1;
    std::function<void()> _onCloseCallback;
    std::function<void()> _onMusicClickedCallback;
};

}  // namespace Game
