/*
 * Plays the game as a player would: it steps frames, looks up the live controllers and views in
 * the context tree, and presses the screen with a finger. PlayLevels is the main loop. Each turn
 * it lets MoveOn deal with a popup, tutorial, end screen or menu, then lets SpellNextWord trace a
 * word, and steps one frame if neither acted. The helpers share the frame length, the finger and a
 * `where` text, to which they add what they found, so that a stall can be reported by place. A
 * true result uses up the turn; a false one lets the next helper try.
 */
#include "game/tests/support/PlayFixture.h"

#include <algorithm>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/GameScenes.h"
#include "game/core/endgame/EndGameView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/daily/StreakPopupView.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/profile/RateUsPopupView.h"
#include "game/profile/RateUsPopupViewController.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/MatchaDashPopupView.h"
#include "platform/engine/PreferenceStore.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/seasonal/ArenaEndgameView.h"
#include "game/seasonal/ArenaEndgameViewController.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "game/seasonal/ArenaEntrancePopupViewController.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaExitPopupViewController.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/ShuffleButtonView.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/startup/Initializer.h"

namespace Game::Tests {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::SceneContextCreator;
using Lanmere::Tandrel::View::Button;

// Stores a value for six menu button tutorials ahead of the game's own reading, so that their
// introductions don't hold up a run through the menu.
void SeeMenuButtonTutorials(Platform::Engine::PreferenceStore& preferences) {
    for (const char* key : {"DailyPlayButtonTutorial", "DailyQuestButtonTutorial", "KintsugiButtonTutorial",
                            "BotanicButtonTutorial", "MiniGameButtonTutorial", "ProfileButtonTutorial"}) {
        // The inventory's prefix, a dot and the item's key, for example PREFIX +
        // ".DailyQuestButtonTutorial": the entry has to stand under this name for the inventory to
        // find it.
        const std::string stored = std::string(PlayerInventory::PREFIX) + "." + key;
        // An entry already in the store is kept, so a test can prepare a different value before
        // StartGame.
        if (!preferences.HasKey(stored)) preferences.SetString(stored, "0000000001");
    }
}

void PlayFixture::StartGame() {
    StartFromLoader();
    // Before the first frame makes the project context, which reads the inventory.
    SeeMenuButtonTutorials(App().Preferences());
    Platform::Engine::Screen::SetResolution(1080, 1920);
}

// Steps up to `limit` frames and returns the level as soon as it can be played, or null when the
// frames run out. The step comes before the check, so a limit of 0 gives null even if a level is
// ready.
Level* PlayFixture::WaitForLevel(int limit) {
    for (int i = 0; i < limit; ++i) {
        Step(frameSeconds_);
        // Controller and wheel are looked up afresh after each frame, because a scene change on
        // the way replaces them. The null tests stand first, as the later conditions go through
        // those pointers.
        if (Logic() != nullptr && Wheel() != nullptr && Logic()->CurrentLevel() != nullptr && Wheel()->letterClickEnabled) {
            return Logic()->CurrentLevel();
        }
    }
    return nullptr;
}

// The UI context of a level scene, which is the scene context's first child. Null in other scenes
// and while that child doesn't exist yet; the helpers take null as "not in a level".
Context* PlayFixture::GameUI() {
    const std::string& scene = Platform::Engine::Application::Current().Scenes().ActiveSceneName();
    if (scene != "Game" && scene != "TutorialLevel") return nullptr;
    const auto& children = SceneContextCreator::SceneContext().ChildContexts();
    return children.empty() ? nullptr : children.front();
}

WheelView* PlayFixture::Wheel() {
    Context* ui = GameUI();
    // The wheel belongs to the second child, so two children must exist before at(1), which would
    // throw with fewer.
    if (ui == nullptr || ui->ChildContexts().size() < 2) return nullptr;
    return ui->ChildContexts().at(1)->Resolve<WheelView>();
}

BaseGameLogicController* PlayFixture::Logic() {
    Context* ui = GameUI();
    return ui != nullptr ? ui->Resolve<BaseGameLogicController>() : nullptr;
}

// Plays until `levels` more levels are completed, or until nothing has moved for `patience`
// seconds of the application's clock, or the application quits. The count is relative to the
// start: with 3 completions recorded before and `levels` 2, the loop ends at 5. `stall` is filled
// in only when the run gives up.
PlayFixture::Played PlayFixture::PlayLevels(int levels, double frameSeconds, double patience) {
    frameSeconds_ = frameSeconds;
    Played played;
    // Fetched before the loop because the first call starts the recording. The reference stays
    // bound to the growing list, so its size can be read again each turn.
    const auto& completed = CompletedLevels();
    const std::size_t completedBefore = completed.size();
    const long long framesBefore = App().FrameCount();
    // A copy, since it has to keep the old name for the comparison after the scene has changed.
    std::string lastScene = App().Scenes().ActiveSceneName();
    int foundWords = Resolve<PlayerInventory>().Get<TotalFoundWordsNumberItem>();
    double movedAt = App().Time();
    std::string where;
    while (static_cast<int>(completed.size() - completedBefore) < levels) {
        where = "scene '" + App().Scenes().ActiveSceneName() + "'";
        // MoveOn goes first, so a popup or tutorial is answered before a word is tried. Both add
        // to `where`, which was begun anew this turn and may end up as "scene 'Game', level 30,
        // the wheel takes no touch".
        const bool acted = MoveOn(where) || SpellNextWord(where);
        // Without an action a frame has to pass, or the next turn would find the same state and
        // the clock would not reach the patience limit.
        if (!acted) Step(frameSeconds_);

        const int found = Resolve<PlayerInventory>().Get<TotalFoundWordsNumberItem>();
        const std::string& scene = App().Scenes().ActiveSceneName();
        // Progress means a new found word, another scene or another completed level. A tap alone
        // doesn't count, so a popup that is tapped again and again without effect still ends as a
        // stall.
        if (found != foundWords || scene != lastScene || static_cast<int>(completed.size() - completedBefore) > played.levels) {
            foundWords = found;
            lastScene = scene;
            played.levels = static_cast<int>(completed.size() - completedBefore);
            movedAt = App().Time();
        } else if (App().Time() - movedAt > patience || App().HasQuit()) {
            // The text of this last turn names what the run was waiting on.
            played.stall = where;
            break;
        }
    }
    played.levels = static_cast<int>(completed.size() - completedBefore);
    played.frames = App().FrameCount() - framesBefore;
    return played;
}

const std::vector<CompleteLevelEvent>& PlayFixture::CompletedLevels() {
    // Recording starts at the first call, and again when Current() is a different context from the
    // one being recorded; otherwise the existing list is returned.
    if (completed_ == nullptr || completedOn_.Get() != &Current()) {
        completedOn_ = Platform::Engine::ObjectRef<Lanmere::Tandrel::Context>(&Current());
        completed_ = &RecordEvents<CompleteLevelEvent>();
    }
    return *completed_;
}

// The first helper that acts ends the chain, so the order is a priority. TapMenu comes last: the
// popups over the menu are answered before its play button is pressed. A helper that finds its
// popup but can't act yet returns false and leaves its name in `where`.
bool PlayFixture::MoveOn(std::string& where) {
    return TapClaim(where) || TapStreak(where) || TapRateUs(where) || TapEndScreen(where) || TapArena(where) ||
           TapBotanic(where) || TapKintsugi(where) || TapDash(where) || TapShuffleTutorial(where) || TapHintTutorial(where) ||
           TapMultipleHintTutorial(where) || TapMenu(where);
}

// While the button isn't ready this returns false, so the turn passes on to the later helpers and
// to SpellNextWord.
bool PlayFixture::TapHintTutorial(std::string& where) {
    Context* ui = GameUI();
    if (ui == nullptr) return false;
    for (Context* child : ui->ChildContexts()) {
        // The tutorial may sit in any of the UI's child contexts, so they are searched in turn;
        // one without it, or with an inactive one, is passed over.
        auto* tutorial = child->Resolve<HintTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
        if (tutorial == nullptr || !tutorial->IsActive()) continue;
        where += ", the hint tutorial";
        // Taken from the same child as the tutorial, so that both belong to one button.
        auto* button = child->Resolve<HintButtonController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
        BaseHintButtonView* view = tutorial->View();
        // The button takes the tap once the orb has brought it in.
        if (view == nullptr || button == nullptr || !button->IsInteractable() || !view->GetGameObject().ActiveInHierarchy()) return false;
        return Tap(view->button, view->SelfRectTransform());
    }
    return false;
}

// Works like TapHintTutorial, except that waiting for the button counts as acting: it steps a
// frame and returns true.
bool PlayFixture::TapMultipleHintTutorial(std::string& where) {
    Context* ui = GameUI();
    if (ui == nullptr) return false;
    for (Context* child : ui->ChildContexts()) {
        auto* tutorial = child->Resolve<MultipleHintTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
        if (tutorial == nullptr || !tutorial->IsActive()) continue;
        where += ", the multiple-hint tutorial";
        auto* button = child->Resolve<MultipleHintButtonController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
        BaseHintButtonView* view = tutorial->View();
        if (view == nullptr || button == nullptr) return false;
        // The player watches the entrance (its fade covers the wheel) and takes the button once the
        // orb's way is over.
        if (!button->IsInteractable() || !view->GetGameObject().ActiveInHierarchy()) {
            // Returning false here would let SpellNextWord trace a word during the entrance. The
            // wait isn't progress for PlayLevels, so a button that stays unready still runs into
            // its patience.
            Step(frameSeconds_);
            return true;
        }
        return Tap(view->button, view->SelfRectTransform());
    }
    return false;
}

bool PlayFixture::TapShuffleTutorial(std::string& where) {
    Context* ui = GameUI();
    if (ui == nullptr || ui->ChildContexts().size() < 2) return false;
    auto* tutorial = ui->ChildContexts().at(1)->Resolve<ShuffleTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    if (tutorial == nullptr || !tutorial->IsActive()) return false;
    where += ", the shuffle tutorial";
    // The button is reached through the wheel, which knows its rectangle. A Canvas on the button's
    // object is taken below as the sign that it has been revealed.
    Platform::Engine::RectTransform* rect = Wheel()->ShuffleButtonRectTransform();
    auto* view = rect != nullptr ? rect->GetGameObject().GetComponent<ShuffleButtonView>() : nullptr;
    // The button takes the tap once it is revealed above the fade.
    if (view == nullptr || !rect->GetGameObject().ActiveInHierarchy() || rect->GetGameObject().GetComponent<Platform::Engine::Canvas>() == nullptr) {
        return false;
    }
    return Tap(view->button, rect);
}

// Steps whole frames until at least `seconds` have passed on the application's clock. With frames
// of 0.2 s, a wait of 0.5 s takes three of them and ends at 0.6 s. A quit ends it early.
void PlayFixture::StepFor(double seconds) {
    const double until = App().Time() + seconds;
    while (App().Time() < until && !App().HasQuit()) Step(frameSeconds_);
}

// Traces the first word not yet found, in the level's own order, and returns true once the finger
// has been lifted. Each reason for not doing so is added to `where` before returning false.
bool PlayFixture::SpellNextWord(std::string& where) {
    BaseGameLogicController* logic = Logic();
    WheelView* wheel = Wheel();
    if (logic == nullptr || wheel == nullptr) return false;
    Level* level = logic->CurrentLevel();
    if (level == nullptr) {
        where += ", no level";
        return false;
    }
    where += ", level " + level->Id;
    if (logic->IsLevelEnded()) {
        where += " ended";
        return false;
    }
    // The same flag that WaitForLevel waits for; a swipe made earlier would not be taken by the
    // letters.
    if (!wheel->letterClickEnabled) {
        where += ", the wheel takes no touch";
        return false;
    }
    const auto next = std::find_if(level->Words.begin(), level->Words.end(), [](const Word& word) { return !word.Found; });
    if (next == level->Words.end()) {
        where += ", every word found";
        return false;
    }
    // The points to touch, one after another, to spell the word; empty when the wheel can't supply
    // its letters.
    const auto path = WordPath(*wheel, next->V);
    if (path.empty()) {
        where += ", '" + next->V + "' cannot be spelled on the wheel";
        return false;
    }
    finger.Press(path.front());
    // Starts at 1 because the press already stands on the first point. For CAT the finger goes
    // down on C, moves to A and T, and the release ends the word.
    for (std::size_t i = 1; i < path.size(); ++i) finger.MoveTo(path[i], 2);
    finger.Release();
    // The letters are taken back after the word's animation; a player lifts the finger and looks.
    StepFor(WORD_PAUSE);
    return true;
}

bool PlayFixture::TapEndScreen(std::string& where) {
    Context* ui = GameUI();
    // The arena's levels end on a screen of their own: no end-of-level screen there.
    EndGameViewController* controller =
        ui != nullptr ? ui->Resolve<EndGameViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) : nullptr;
    // The view is null while the screen isn't open, which is the usual case during play.
    EndGameView* view = controller != nullptr ? controller->view() : nullptr;
    if (view == nullptr) return false;
    where += ", the end-of-level screen";
    // "Tap to skip" once per screen; else whatever takes the tap on the way on.
    // The tap may load the next scene, and the screen goes with it.
    if (tapped_.Get() != view && view->tapToSkipText->GetGameObject().ActiveInHierarchy()) {
        // Made before the tap, while the view surely exists. If the tap takes the screen away, the
        // reference can still be stored, and a later screen compares as a different one and gets
        // its own skip tap.
        Platform::Engine::ObjectRef<EndGameView> screen(view);
        if (Tap(view->tapToSkipButton, view->tapToSkipText->GetRectTransform())) {
            tapped_ = screen;
            return true;
        }
    }
    // Tap refuses a button that is missing or not ready, so the portal button is tried when the
    // play button can't be pressed.
    return Tap(view->playButtonView->button) || Tap(view->portalButton);
}

// Serves level scenes and the menu alike, as the claim popup can open in both.
bool PlayFixture::TapClaim(std::string& where) {
    Context* ui = GameUI();
    // The menu's popups live in its UI context, the scene context's first child.
    if (ui == nullptr && App().Scenes().ActiveSceneName() == "Menu") {
        const auto& menus = SceneContextCreator::SceneContext().ChildContexts();
        // Without a child context the scene context itself is asked.
        ui = menus.empty() ? &SceneContextCreator::SceneContext() : menus.front();
    }
    ClaimPopupViewController* controller = ui != nullptr ? ui->Resolve<ClaimPopupViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) : nullptr;
    // The cast gives null both for a closed popup and for a view of another type, so one test
    // covers the two.
    auto* view = controller != nullptr ? dynamic_cast<ClaimPopupView*>(controller->view()) : nullptr;
    if (view == nullptr) return false;
    where += ", the claim popup";
    return Tap(view->closeButtonPanel);
}

bool PlayFixture::TapStreak(std::string& where) {
    Context* ui = GameUI();
    // In the menu this popup's controller is asked of the scene context itself, not of its first
    // child as in TapClaim.
    if (ui == nullptr && App().Scenes().ActiveSceneName() == "Menu") ui = &SceneContextCreator::SceneContext();
    auto* controller = ui != nullptr ? ui->Resolve<StreakPopupViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) : nullptr;
    auto* view = controller != nullptr ? dynamic_cast<StreakPopupView*>(controller->view()) : nullptr;
    if (view == nullptr) return false;
    where += ", the streak popup";
    // The popup offers different ways out depending on its state, tried from the simplest: a tap
    // on the full screen, then starting over, then the close button.
    if (view->FullScreenCloseInteractable()) return Tap(view->fullScreenCloseButton);
    // With the revive section on show the player turns the revival down and starts the streak
    // over.
    if (view->startOverButton != nullptr && view->reviveSection != nullptr && view->reviveSection->GetGameObject().ActiveInHierarchy()) {
        return Tap(view->startOverButton->button);
    }
    return view->closeButton != nullptr && Tap(view->closeButton->button);
}

// The rate-us popup at a set's first level: the player answers "not now" once it takes taps.
bool PlayFixture::TapRateUs(std::string& where) {
    // GameUI gives null in the menu, so this popup is answered in level scenes only.
    Context* ui = GameUI();
    auto* controller = ui != nullptr ? ui->Resolve<RateUsPopupViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) : nullptr;
    auto* view = controller != nullptr ? dynamic_cast<RateUsPopupView*>(controller->view()) : nullptr;
    if (view == nullptr) return false;
    where += ", the rate-us popup";
    return view->notNowButton != nullptr && view->notNowButton->button != nullptr && view->notNowButton->button->Interactable() &&
           Tap(view->notNowButton->button);
}

// Looks for the arena's exit, entrance and end screen in that order. The first one with an open
// view decides the result, even when it is still waiting, so the others aren't tapped behind it.
bool PlayFixture::TapArena(std::string& where) {
    Context* ui = GameUI();
    if (ui == nullptr && App().Scenes().ActiveSceneName() == "Menu") ui = &SceneContextCreator::SceneContext();
    if (ui == nullptr) return false;
    const auto id = Lanmere::Tandrel::ServiceType::DEFAULT_ID;
    // The week's run is over: back to the chapters.
    if (auto* exit = ui->Resolve<ArenaExitPopupViewController>(nullptr, id, false)) {
        if (ArenaExitPopupView* view = exit->view()) {
            where += ", the arena's exit";
            // Waits through the fade-in, and doesn't press again once the exit is under way. A
            // missing canvas group counts as not ready here, whereas the entrance below takes it
            // as shown.
            if (view->ExitStarted() || view->canvasGroup == nullptr || view->canvasGroup->Alpha() < 1) return false;
            return view->playButton != nullptr && Tap(view->playButton->button);
        }
    }
    if (auto* entrance = ui->Resolve<ArenaEntrancePopupViewController>(nullptr, id, false)) {
        if (ArenaEntrancePopupView* view = entrance->view()) {
            where += ", the arena's entrance";
            // The play button takes taps once the popup has faded in.
            if (view->canvasGroup != nullptr && view->canvasGroup->Alpha() < 1) return false;
            return view->playButton != nullptr && Tap(view->playButton->button);
        }
    }
    if (auto* endgame = ui->Resolve<ArenaEndgameViewController>(nullptr, id, false)) {
        if (ArenaEndgameView* view = endgame->view()) {
            where += ", the arena's end screen";
            // The way out has already begun, so a further tap is held back.
            if (endgame->IsLeaving()) return false;
            return Tap(view->tapToSkipButton);
        }
    }
    return false;
}

bool PlayFixture::TapBotanic(std::string& where) {
    if (App().Scenes().ActiveSceneName() != "Menu") return false;
    // The menu's popups live in its UI context, the scene context's first child.
    const auto& menus = SceneContextCreator::SceneContext().ChildContexts();
    auto* controller = menus.empty() ? nullptr
                                     : menus.front()->Resolve<BotanicPopupViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    auto* view = controller != nullptr ? dynamic_cast<BotanicPopupView*>(controller->view()) : nullptr;
    if (view == nullptr) return false;
    where += ", the botanic popup";
    // Its close button once it shows; in the intro or a stage claim the player waters first,
    // holding the tap button until the plant grows.
    if (view->closeButton != nullptr && view->closeButton->GetGameObject().ActiveInHierarchy() && Tap(view->closeButton->Button())) return true;
    Button* tap = view->tapButton != nullptr ? view->tapButton->Button() : nullptr;
    // The checks that Tap makes are repeated because this press goes straight to the finger: Tap
    // releases at once, and the plant needs a hold.
    if (!view->IsTapButtonShown() || tap == nullptr || !tap->IsActiveAndEnabled() || !tap->Interactable() ||
        Platform::Engine::EventSystem::Current() == nullptr) {
        return false;
    }
    const auto area = tap->GetGameObject().GetRectTransform()->WorldRect();
    finger.Press({area.x + area.width / 2, area.y + area.height / 2});
    // The extra 0.2 s carries the hold past its full duration before the finger is lifted; a
    // release before that would cut it short.
    StepFor(BotanicPopupViewController::HOLD_DURATION + 0.2);
    finger.Release();
    return true;
}

bool PlayFixture::TapKintsugi(std::string& where) {
    if (App().Scenes().ActiveSceneName() != "Menu") return false;
    const auto& menus = SceneContextCreator::SceneContext().ChildContexts();
    auto* controller = menus.empty() ? nullptr
                                     : menus.front()->Resolve<KintsugiPopupViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    auto* view = controller != nullptr ? dynamic_cast<KintsugiPopupView*>(controller->view()) : nullptr;
    if (view == nullptr) return false;
    where += ", the kintsugi popup";
    // Its close button once it shows; in a stage claim the player sets the piece first. The
    // introduction before it ends by itself.
    if (view->closeButton != nullptr && view->closeButton->GetGameObject().ActiveInHierarchy() && Tap(view->closeButton->Button())) return true;
    // Unlike the botanic popup's button, a plain tap is enough here.
    return view->IsTapButtonShown() && view->tapButton != nullptr && Tap(view->tapButton->Button());
}

bool PlayFixture::TapDash(std::string& where) {
    if (App().Scenes().ActiveSceneName() != "Menu") return false;
    // Found by type among the live objects, without going through a controller.
    auto* view = Platform::Engine::FindObjectOfType<MatchaDashPopupView>();
    if (view == nullptr) return false;
    where += ", the dash popup";
    // Its close button, else its approve button or the background around it.
    if (view->closeButton != nullptr && view->closeButton->GetGameObject().ActiveInHierarchy() && Tap(view->closeButton->Button())) return true;
    if (view->approveButton != nullptr && view->approveButton->GetGameObject().ActiveInHierarchy() && Tap(view->approveButton->Button())) return true;
    return view->backgroundCloseButton != nullptr && Tap(view->backgroundCloseButton);
}

// Presses play to leave the menu for a level. A menu without the button is noted in `where`, so
// that a stall there can be told from a button that refuses taps.
bool PlayFixture::TapMenu(std::string& where) {
    if (App().Scenes().ActiveSceneName() != "Menu") return false;
    PlayButtonView* play = Platform::Engine::FindObjectOfType<PlayButtonView>();
    if (play == nullptr) {
        where += ", no play button";
        return false;
    }
    return Tap(play->button);
}

// Presses and releases at the centre of `at`, or of the button's own rectangle when `at` is null.
// An area at (100, 200), 300 wide and 80 high, is touched at (250, 240). Null, inactive and
// non-interactable buttons give false, so callers may pass them unchecked. True means that the
// touch was sent, not that the game responded to it.
bool PlayFixture::Tap(Button* button, const Platform::Engine::RectTransform* at) {
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->Interactable()) return false;
    // Input is blocked (a button's introduction, a popup's opening): the player waits.
    if (Platform::Engine::EventSystem::Current() == nullptr) return false;
    const auto area = (at != nullptr ? at : button->GetGameObject().GetRectTransform())->WorldRect();
    finger.Press({area.x + area.width / 2, area.y + area.height / 2});
    finger.Release();
    return true;
}

}  // namespace Game::Tests
