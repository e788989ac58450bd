#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/context/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BasePlatformHapticProvider;
class Cell;
class MonoActionService;
class PlayerInventory;
class SoundManager;
class ToastMessageController;
struct Level;
struct NewGameEvent;
struct Word;

// Judges each text the player spells on the wheel, and each board word whose cells hints and
// crossings filled, against the level in play: a board word found or found again, a new extra word
// or one found again, or a text not accepted. Each outcome plays its sound (and haptic), updates
// the level record and raises one bus event; the board, preview, wheel, extra-words counter, save
// and analytics follow those. One per game scene, registered as BaseWordController; the level comes
// from each NewGameEvent and is owned by the level source.
//
// Found words add 1 to TotalFoundWordsNumber ("word_found") each; their sound plays at most once
// per 0.2 s (a scene-local routine on the frame hub clears the pause). Main thread only.
class BaseWordController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr double SOUND_DELAY = 0.2;

    ~BaseWordController() override = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override { FollowEvents(); }
    void Dismiss() override;
    virtual void FollowEvents() = 0;
    virtual void UnfollowEvents() = 0;
    // A single hint or a rewarded cell was revealed: words through the cell that are now complete
    // are checked (CheckFoundWordByHint). A multiple hint does the same for each cell in order.
    virtual void HintUsed(Cell& cell);
    virtual void MultipleHintUsed(const std::vector<Cell*>& cells);
    virtual void CheckWord(std::string_view text, bool fromLinkedWord) = 0;

    Level* game = nullptr;   // the level in play, from the last NewGameEvent

protected:
    void SetGame(const NewGameEvent& event);
    void BaseWordFound();
    void BaseWordAlreadyFound();
    void BaseExtraWordFound();
    void BaseExtraWordFoundAgain();
    void BaseWrongWord();

    void SameFound(Word& word);
    void ExtraFoundAgain(std::string_view text);
    void ExtraFound(std::string_view text);
    // A text the mode accepts as an extra word: found again when the level's FoundExtras holds it,
    // else added to them and found.
    void AcceptExtraWord(std::string_view text);
    // Checks each word of the cell, in order, that its cells now complete: CheckWord with the word's
    // HintedWordText, not from a linked word.
    void CheckFoundWordByHint(Cell& cell);
    // The text a word completed by hints is checked with: its current form (GetValue).
    virtual std::string HintedWordText(const Word& word) const;
    // Whether the word has cells, all found or hinted, and is not found yet.
    static bool IsCompletedByCells(const Word& word);

    SoundManager* _soundManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    ToastMessageController* toastMessageController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    bool _disableSound = false;

private:
    Platform::Engine::Routine DisableSoundFor(double seconds);

    Platform::Engine::RoutineHandle soundPause_;
};

}  // namespace Game
