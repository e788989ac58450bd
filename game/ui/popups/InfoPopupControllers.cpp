/*
 * Opens two popups in answer to events, both filled with the model from MakeGotItPopupModel and
 * differing in text and in when they open. An event handler calls OpenView, the base builds the
 * view and calls OnBuild, and OnBuild hands the model to the view with the controller's own Close
 * as the button's click. The last-level popup opens on each of its events, while the accent popup
 * first checks the remote parameters against the player's language and level and stops listening
 * when nothing matches.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LastLevelPopupOpenEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/AccentPopupParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/popups/AccentPopupViewController.h"
#include "game/ui/popups/GotItPopupModel.h"
#include "game/ui/popups/IBaseInfoPopupView.h"
#include "game/ui/popups/LastLevelPopupViewController.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LogConsole.h"

// The two information popups with a "got it" button: the accent popup and the last-level popup.
namespace Game {

void LastLevelPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_camera, false);
    in(_vfxConfig, false);
    BasePopupViewController::Inject(in);
}

void LastLevelPopupViewController::FollowEvents() {
    FollowEvent<LastLevelPopupOpenEvent>(this, TANDREL_LISTENER(this, &LastLevelPopupViewController::OnLastLevelPopupOpen), 0);
}

void LastLevelPopupViewController::UnfollowEvents() {
    // The listener is created anew but names the same object and method as in FollowEvents; the
    // two must stay in step for the handler to be found.
    UnfollowEvent<LastLevelPopupOpenEvent>(this, TANDREL_LISTENER(this, &LastLevelPopupViewController::OnLastLevelPopupOpen));
}

// Opens at once above whatever is showing, without waiting in the viewer's queue.
void LastLevelPopupViewController::OnLastLevelPopupOpen(const LastLevelPopupOpenEvent& /*event*/) { OpenView(true, 0); }

void LastLevelPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    view()->Initialize(MakeGotItPopupModel(DESCRIPTION_TEXT_KEY, _colorProvider, {_vfxConfig, _camera},
                                           TANDREL_LISTENER(this, &LastLevelPopupViewController::Close),
                                           TANDREL_LISTENER(this, &LastLevelPopupViewController::ButtonPress),
                                           TANDREL_LISTENER(this, &LastLevelPopupViewController::ButtonReleaseRelease)));
}

void AccentPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_camera, false);
    in(_vfxConfig, false);
    in(_playerInventory, false);
    in(_languageService, false);
    BasePopupViewController::Inject(in);
}

void AccentPopupViewController::FollowEvents() {
    following_ = true;
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &AccentPopupViewController::OnNewGame), 0);
}

void AccentPopupViewController::UnfollowEvents() {
    // Makes a repeated call do nothing, so the early unfollow from OnInitialize can be followed by
    // another one.
    if (!following_) return;
    following_ = false;
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &AccentPopupViewController::OnNewGame));
}

// The condition is evaluated here and not again in OnNewGame, so a later change of level or
// language does not by itself bring the popup back. FollowEvents has to run first: until it has
// set following_, the UnfollowEvents call returns without effect.
void AccentPopupViewController::OnInitialize() {
    _accentPopupParameters = RemoteConfigController::accentPopupParameters();
    if (!ShouldShowPopup()) UnfollowEvents();
}

bool AccentPopupViewController::ShouldShowPopup() const {
    // With the parameters or either service absent there is nothing to compare, which counts as no
    // match.
    if (_accentPopupParameters == nullptr || _playerInventory == nullptr || _languageService == nullptr) return false;
    const auto& languages = _accentPopupParameters->Languages;
    const auto& levels = _accentPopupParameters->Levels;
    if (languages.size() != levels.size()) {
        // A configuration error: pair only as far as both lists go.
        Platform::Engine::LogConsole::Error("accent_popup_parameters: " + std::to_string(languages.size()) +
                                            " languages but " + std::to_string(levels.size()) + " levels");
    }
    const std::int32_t level = _playerInventory->Get<LevelNumberItem>();
    const SoviLanguage language = _languageService->Language();
    // With 3 languages and 2 levels, pairs is 2 and the third language is ignored; an empty list
    // gives 0 and the result is false.
    const std::size_t pairs = std::min(languages.size(), levels.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        // Entries belong together by index, so both must match at the same i. With levels {10, 20}
        // and only the second language being the player's, level 20 shows the popup and level 10
        // does not.
        if (LanguageService::GetLanguageAbbreviation(languages[i]) == language && levels[i] == level) return true;
    }
    return false;
}

// Goes through the viewer's queue, unlike the last-level popup, so it may wait for its turn.
void AccentPopupViewController::OnNewGame(const NewGameEvent& /*event*/) { OpenView(false, 0); }

void AccentPopupViewController::OnBuild() {
    // Runs while the view is being built, which for a queued opening can be before the popup is on
    // screen.
    SendPopupOpenEvent();
    view()->Initialize(MakeGotItPopupModel(DESCRIPTION_TEXT_KEY, _colorProvider, {_vfxConfig, _camera},
                                           TANDREL_LISTENER(this, &AccentPopupViewController::Close),
                                           TANDREL_LISTENER(this, &AccentPopupViewController::ButtonPress),
                                           TANDREL_LISTENER(this, &AccentPopupViewController::ButtonReleaseRelease)));
}

}  // namespace Game
