#pragma once

#include <string>
#include <vector>

#include "game/core/endgame/EndGameView.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class PreferenceStore;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {
class BaseGameLogicController;
struct CompleteLevelEvent;
struct Level;
class WheelView;
}  // namespace Game

namespace Game::Tests {

// Stores the six menu-button tutorials (daily play, daily quest, kintsugi, botanic, mini-game,
// profile) as seen, before the program starts: the menu then fades in without an orb, input block or
// highlight, for tests that tap the menu at once. Items already stored are kept.
void SeeMenuButtonTutorials(Platform::Engine::PreferenceStore& preferences);

// The program as it starts (the game's scenes, the SDK's start-up phases and the framework's root
// contexts as the start-up hooks, "Loader" first, a 1080 x 1920 screen) on the fixture's manual
// clock, and a player: PlayLevels spells each level's board words on the wheel with one finger and
// taps through whatever screen follows the level, as a player who wants the next level would: the
// end-of-level screen's "Tap to skip" or, once they take touches, its play button or portal, and
// the menu's play button; a claim popup (the chapter reward at a new set, the welcome-back reward in
// the first menu of a new day) is tapped away once it takes the tap, and the rate-us popup answered
// "not now"; in the arena, the entrance popup's play button and the end screen; in the menu, the
// botanic popup's close button, or a hold of its tap button where it asks to water the plant, and the
// kintsugi popup's close button, or its tap where it asks to set a piece, and the dash popup's close
// button; the shuffle tutorial's
// shuffle button. Each tap goes through the input and the event system at the middle of what it aims
// at.
class PlayFixture : public GameFixture {
protected:
    // What PlayLevels did.
    struct Played {
        int levels = 0;         // levels completed (CompleteLevelEvent)
        long long frames = 0;   // frames stepped
        std::string stall;      // empty, or what the screen showed when nothing moved on
    };

    // Starts the program: a first launch, which plays the tutorial level first, unless the test has
    // stored another state in the data folder; the player has seen the menu-button tutorials.
    void StartGame();

    // Plays until `levels` levels are completed, in frames of `frameSeconds`; stops early when
    // nothing moves on (no word found, no level completed, no scene loaded) for `patience` seconds
    // of game time.
    Played PlayLevels(int levels, double frameSeconds = 1.0 / 60.0, double patience = 60.0);

    // One tap on whatever stands between the player and the next level's letters (a claim, the
    // streak popup, the end-of-level screen, the arena's screens, the botanic and kintsugi popups,
    // the shuffle tutorial, the menu's play button); false when there was nothing to tap. `where` tells what the
    // screen shows.
    bool MoveOn(std::string& where);

    // Steps until a scene plays a level whose letters can be picked (at most `limit`
    // frames); null when it does not.
    Level* WaitForLevel(int limit = 1200);

    // The UI context of the scene that plays a level (the game scene or the tutorial-level scene),
    // its wheel and its level logic; null while neither scene is built.
    static Lanmere::Tandrel::Context* GameUI();
    static WheelView* Wheel();
    static BaseGameLogicController* Logic();

    // One finger, each of its moves a frame of the current frame length.
    Finger finger{[this] { Step(frameSeconds_); }};

private:
    // How long the player looks after a word before the next one.
    static constexpr double WORD_PAUSE = 0.5;

    // Frames for at least `seconds` of game time.
    void StepFor(double seconds);
    // One move of the player (a swipe or a tap) where the screen asks for one; false when there was
    // nothing to do. `where` tells what the screen shows.
    bool SpellNextWord(std::string& where);
    bool TapClaim(std::string& where);
    // The streak popup after a level: a tap on the screen closes it (a save offer is declined).
    bool TapStreak(std::string& where);
    // The rate-us popup: "not now".
    bool TapRateUs(std::string& where);
    // The arena's entrance popup's play button and its end screen, once they take taps.
    bool TapArena(std::string& where);
    bool TapEndScreen(std::string& where);
    // The botanic popup that opens by itself in the menu: its close button, or a hold of its tap
    // button where the popup asks to water the plant first.
    bool TapBotanic(std::string& where);
    // The vase-repair popup that opens by itself in the menu: its close button, or its tap where
    // the popup asks to set a piece first.
    bool TapKintsugi(std::string& where);
    // The dash popup that opens by itself in the menu: its close button.
    bool TapDash(std::string& where);
    // The shuffle tutorial's fade holds the wheel until the player uses the lifted shuffle button.
    bool TapShuffleTutorial(std::string& where);
    // The hint tutorial's fade holds the wheel until the player presses the hint button it brought in.
    bool TapHintTutorial(std::string& where);
    // The multiple-hint tutorial's fade holds the game, slowed, until the player presses the button:
    // a frame passes while its entrance plays, then the button is tapped.
    bool TapMultipleHintTutorial(std::string& where);
    bool TapMenu(std::string& where);
    // A press and a release at the middle of the button's rectangle (or of `at`, a part of it), when
    // it takes a tap now.
    bool Tap(Lanmere::Tandrel::View::Button* button, const Platform::Engine::RectTransform* at = nullptr);

    // The levels completed so far, recorded once on the context they are followed on and again only
    // when that context is gone or another one is current, so that a long run in many PlayLevels
    // calls keeps one recorder and not one more for each call.
    const std::vector<CompleteLevelEvent>& CompletedLevels();

    double frameSeconds_ = 1.0 / 60.0;
    const std::vector<CompleteLevelEvent>* completed_ = nullptr;
    Platform::Engine::ObjectRef<Lanmere::Tandrel::Context> completedOn_;   // where completed_ records
    Platform::Engine::ObjectRef<EndGameView> tapped_;   // the end-of-level screen whose "Tap to skip" was tapped
};

}  // namespace Game::Tests
