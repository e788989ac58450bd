/*
 * Listens for new levels and found words, decides whether a word earns a ribbon and of which kind,
 * and opens the view. The decision leaves just the golden flag behind; the message, colours and
 * position are gathered later, when the built view asks GetModel for them. The ribbon closes
 * itself through the completion callback in that model, so no timer is kept here.
 */
#include "game/ui/feedback/GameplayFeedbackMessageViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/FeedbackMessageConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/feedback/GameplayFeedbackMessageModel.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/feedback/IStreakStatus.h"
#include "game/ui/popups/ViewType.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

// The code below checks these four for null and goes on without the missing one: no inventory
// counts as level 0, and no streak service holds nothing back.
void GameplayFeedbackMessageViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_streakService, false);
    in(_previewRectTransform, WORD_PREVIEW_ID, false);
    Base::Inject(in);
}

Game::ViewType GameplayFeedbackMessageViewController::ViewType() const { return Game::ViewType::Toast; }

Game::SortingLayerType GameplayFeedbackMessageViewController::SortingLayerType() const {
    return Game::SortingLayerType::UI;
}

void GameplayFeedbackMessageViewController::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameplayFeedbackMessageViewController::OnNewGame));
    FollowEvent<FeedbackMessageEvent>(this,
                                      TANDREL_LISTENER(this, &GameplayFeedbackMessageViewController::OnFeedbackMessage));
}

// Mirrors Initialize pair by pair; an event followed there and not released here would still call
// this controller after it is dismissed.
void GameplayFeedbackMessageViewController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameplayFeedbackMessageViewController::OnNewGame));
    UnfollowEvent<FeedbackMessageEvent>(this,
                                        TANDREL_LISTENER(this, &GameplayFeedbackMessageViewController::OnFeedbackMessage));
}

void GameplayFeedbackMessageViewController::OnNewGame(const NewGameEvent& /*event*/) {
    _config = RemoteConfigController::GetFeedbackMessageConfig();
}

void GameplayFeedbackMessageViewController::OnFeedbackMessage(const FeedbackMessageEvent& event) {
    // A word found before the scene's first level has no configuration to go by.
    if (_config == nullptr) return;
    _config->isGoldenEnabled = true;
    const FeedbackMessageConfig& config = *_config;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    if (!config.isEnabled) return;
    // Length is tested before the kind of word, so with a minimum of 5 a four-letter word earns
    // nothing even as the last word of the level.
    if (event.wordLength < config.minWordLength) return;
    if (!event.isSeedWord && !event.isLastWord && !config.isAllWords) return;
    if (event.isLastWord && _streakService != nullptr && _streakService->IsStreakActive() &&
        !_streakService->StreakAchievedToday()) {
        return;
    }
    // With a golden minimum of 10, the last word at level 10 is golden. At level 9 it gives a
    // plain ribbon if it is also the seed word and nothing otherwise, even when all words count. A
    // seed word that is not the last stays plain at both levels.
    const bool goldenLevel = config.isGoldenEnabled && level >= config.goldenMinLevel;
    bool golden = false;
    if (event.isLastWord) {
        if (!event.isSeedWord && !goldenLevel) return;
        golden = goldenLevel;
    }
    // Stored before opening, because GetModel reads the flag while the view is being built.
    _isGolden = golden;
    OpenView(false, 0);
}

void GameplayFeedbackMessageViewController::OnBuild() {
    GameplayFeedbackMessageView* shown = view();
    if (shown == nullptr) return;
    // Filling comes first, as the animation takes its callbacks and duration from what
    // InitializeView stores.
    shown->InitializeView(GetModel());
    shown->Animate();
}

GameplayFeedbackMessageModel GameplayFeedbackMessageViewController::GetModel() {
    GameplayFeedbackMessageModel model;
    // The upper bound is exclusive, hence the + 1: draws run from 1 to 7, and a 3 looks up the
    // text "Ribbon3". The same number may come up twice in a row.
    const std::int32_t variation = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(1, MESSAGE_VARIATION_COUNT + 1);
    model.message = Lanmere::Corvane::Tools::Localization::GetText(std::string(MESSAGE_TEXT) + std::to_string(variation));
    if (_previewRectTransform != nullptr) {
        const Platform::Engine::Vector2 at = _previewRectTransform->WorldPosition();
        model.worldPosition = Platform::Engine::Vector3{at.x, at.y, 0};
    }
    // Captures the controller itself, which therefore has to outlive the ribbon's animation.
    model.onComplete = [this] { Close(); };
    // The background colour is filled in for golden ribbons too, though the view replaces it with
    // its own. Without a colour provider a golden ribbon still gets its text colour, while a plain
    // one keeps the model's defaults.
    if (_colorProvider != nullptr) {
        model.bgColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha90);
        model.textColor = _isGolden ? GOLDEN_RIBBON_COLOR : _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
    } else if (_isGolden) {
        model.textColor = GOLDEN_RIBBON_COLOR;
    }
    model.animationDuration = _config != nullptr ? _config->duration : 0.0f;
    // Copied to a local so that the callback holds the sound manager and not this controller.
    SoundManager* sound = _soundManager;
    model.soundAction = [sound] {
        if (sound != nullptr) sound->PlayRibbonCongratsSound();
    };
    model.isGolden = _isGolden;
    return model;
}

}  // namespace Game
