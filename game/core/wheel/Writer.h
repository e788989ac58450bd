#pragma once

#include <string>
#include <vector>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseWordController;
class BasePlatformHapticProvider;
class Letter;
class LineController;
class PreviewController;
class SoundManager;
class ToastMessageController;
struct Level;
struct NewGameEvent;

// The word being formed on the wheel: the picked letters in order and the word they spell, kept in
// step with the letters' selection, the connecting lines and the preview. On release the word goes
// to the mode's word controller, whose outcome event arrives before LetterUntouchEvent. Three
// one-letter releases in a row show the swipe hint once. Plain service of the game scene; main
// thread only.
class Writer final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // A pick (narrow false) or a touch that may take back the last letter (narrow true) of `letter`.
    void LetterTouch(Letter* letter, bool narrow);
    void AddLetter(Letter* letter);
    void RemoveLetter(Letter* letter);
    void UnTouch();
    void RemoveAllLetters();
    void OnDisableTouch() { RemoveAllLetters(); }

    std::string GetWord() const;
    Letter* GetLastLetter() const { return _letters.empty() ? nullptr : _letters.back(); }
    const std::vector<Letter*>& Letters() const { return _letters; }
    void CheckWord();

    std::string word;

private:
    void HandleNewGame(const NewGameEvent& event);

    Level* _game = nullptr;
    std::vector<Letter*> _letters;
    int _swipeMessageCounter = 0;
    LineController* _lineController = nullptr;
    PreviewController* _previewController = nullptr;
    BaseWordController* _wordController = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
};

}  // namespace Game
