/*
 * Opens the music player on an event and links its rows to the sound manager. The event's two
 * callbacks are stored first; OnBuild then turns the current song list into row models, fills the
 * view and marks the playing row. A tap comes back through the model's click action into
 * OnMusicClicked, which moves the mark and the music to the new song. _currentSongIndex ties these
 * steps together: it names the row to make idle next and the song reported on closing.
 */
#include "game/menu/explore/MusicPlayerPopupViewController.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/menu/explore/ExplorePopupViewController.h"
#include "game/menu/explore/MusicHolderView.h"
#include "game/menu/explore/MusicPlayerPopupView.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/MusicPlayerOpenedEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/AudioClip.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

void MusicPlayerPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_settingsService, false);
    in(_explorePopupViewController, false);
    Base::Inject(in);
}

void MusicPlayerPopupViewController::FollowEvents() {
    FollowEvent<MusicPlayerOpenedEvent>(this, TANDREL_LISTENER(this, &MusicPlayerPopupViewController::OnMusicPlayerPopupOpen));
}

void MusicPlayerPopupViewController::UnfollowEvents() {
    UnfollowEvent<MusicPlayerOpenedEvent>(this, TANDREL_LISTENER(this, &MusicPlayerPopupViewController::OnMusicPlayerPopupOpen));
}

void MusicPlayerPopupViewController::OnMusicPlayerPopupOpen(const MusicPlayerOpenedEvent& event) {
    // Both callbacks are stored before the view opens, because OnBuild copies the close callback
    // into the view's model.
    _onCloseCallback = event.OnCloseCallback;
    _onMusicClickedCallback = event.OnMusicClickedCallback;
    OpenView(true, 0);
}

// Volume 0 counts as off, and so does a missing settings service.
bool MusicPlayerPopupViewController::IsMusicOn() const {
    return _settingsService != nullptr && _settingsService->GetMusicVolume() > 0;
}

std::vector<MusicHolderViewModel> MusicPlayerPopupViewController::GetMusicHolderViewModels() {
    std::vector<MusicHolderViewModel> models;
    if (_soundManager == nullptr) return models;
    const auto songs = _soundManager->GetCurrentSongList();
    const std::int32_t current = _soundManager->CurrentSongIndex();
    const auto color = [this](ColorType type) {
        return _colorProvider != nullptr ? _colorProvider->GetColor(type) : Platform::Engine::Color{1, 1, 1, 1};
    };
    for (std::size_t i = 0; i < songs.size(); ++i) {
        MusicHolderViewModel model;
        // A null clip still gets a row, with an empty name, so that row indices keep matching the
        // song list.
        model.SongName = songs[i] != nullptr ? songs[i]->Name() : std::string();
        model.PlayingText = Lanmere::Corvane::Tools::Localization::GetText("MusicPlayingText");
        model.IsPlaying = static_cast<std::int32_t>(i) == current;
        model.Index = static_cast<std::int32_t>(i);
        // Captures this, so the controller has to outlive the rows that hold the action.
        model.OnClickAction = [this](std::int32_t index) { OnMusicClicked(index); };
        model.DarkPrimary = color(ColorType::DarkPrimary);
        model.LightOnPrimary = color(ColorType::LightOnPrimary);
        models.push_back(std::move(model));
    }
    // Besides building the models, this records the playing song. An index outside the list leaves
    // the earlier value alone.
    if (current >= 0 && static_cast<std::size_t>(current) < songs.size()) _currentSongIndex = current;
    return models;
}

void MusicPlayerPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    MusicPlayerPopupView* shown = view();
    if (shown == nullptr) return;
    MusicPlayerPopupViewModel model;
    model.OnCloseClicked = [this] { Close(); };
    model.OnStartedClosing = _onCloseCallback;
    if (_colorProvider != nullptr) {
        model.LightPrimary = _colorProvider->GetColor(ColorType::LightPrimary);
        model.DarkPrimary = _colorProvider->GetColor(ColorType::DarkPrimary);
        model.LightOnPrimary = _colorProvider->GetColor(ColorType::LightOnPrimary);
    }
    shown->InitializeView(model);
    const std::vector<MusicHolderViewModel> rows = GetMusicHolderViewModels();
    shown->InstantiateMusicHolderViews(rows);
    // At most one row is marked as playing. It starts with its icon showing and its bars off, so
    // both are switched here, which needs the rows to exist already.
    for (const MusicHolderViewModel& row : rows) {
        if (!row.IsPlaying) continue;
        shown->SetAudioSource(_soundManager != nullptr ? _soundManager->SoviThemeSource() : nullptr, row.Index);
        shown->ClosePlayIcon(row.Index);
        break;
    }
}

// The tapped row has already marked itself as playing. With song 2 playing and row 0 tapped, row 2
// goes idle, the index becomes 0, song 0 is forced, the opener is told and row 0 gets its bars.
void MusicPlayerPopupViewController::OnMusicClicked(std::int32_t index) {
    if (!IsMusicOn() && _soundManager != nullptr) {
        const float level = _soundManager->MusicThemeLevel();
        if (_settingsService != nullptr) _settingsService->SetMusic(level);
        _soundManager->SetMusicVolume(level);
    }
    MusicPlayerPopupView* shown = view();
    // Has to come before the index is overwritten, or the new row would be made idle instead of
    // the old one.
    if (shown != nullptr) shown->DisableCurrentlyPlayingMusic(_currentSongIndex);
    _currentSongIndex = index;
    if (_soundManager != nullptr) _soundManager->ForceThemeSong(index);
    if (_onMusicClickedCallback) _onMusicClickedCallback();
    // The source is fetched after the song has been forced, so the bars get the one in use from
    // then on.
    if (shown != nullptr) shown->SetAudioSource(_soundManager != nullptr ? _soundManager->SoviThemeSource() : nullptr, index);
}

void MusicPlayerPopupViewController::OnClose() {
    Base::OnClose();
    if (analyticsEventDispatcher != nullptr) {
        const std::int32_t set = _explorePopupViewController != nullptr ? _explorePopupViewController->CurrentSetIndex() : 0;
        // Without a tap this reports the song that was playing at the opening, if its index was
        // valid. The set falls back to 0 without the gallery's controller.
        analyticsEventDispatcher->LogSerenityMusicPlayerOpened(set, _currentSongIndex);
    }
}

}  // namespace Game
