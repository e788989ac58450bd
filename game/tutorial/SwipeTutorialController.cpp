/*
 * Runs a two-stage lesson driven by events: the level's event brings the two words, found words
 * move the lesson on, and letter events hide or restart the hand. _swipeWord is the word being
 * taught, and the view's data is built afresh for each stage, so _swipeWord has to change before
 * GetSwipeTutorialData is called. Playing lifts the wheel's letters and the preview onto canvases
 * of their own, and completion takes these off again.
 */
#include "game/tutorial/SwipeTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Word.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/items/SwipeTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/SwipeTutorialViewController.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Utf.h"

namespace Game {

namespace {

// Every "@" of the text replaced by the word.
std::string WithSwipeWord(std::string text, const std::string& word) {
    const std::string placeholder = SwipeTutorialController::WORD_PLACEHOLDER;
    // The search goes on behind the inserted word, so a word that itself holds the placeholder
    // can't keep the loop running for ever. With the word CAT, "@ and @" is replaced at 0,
    // searched again from 3 and replaced at 8.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + word.size())) {
        text.replace(at, placeholder.size(), word);
    }
    return text;
}

}  // namespace

void SwipeTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_tutorialViewController);
    in(_wheelView);
    in(_previewController);
    in(_soundManager);
    BaseGestureTutorialController::Inject(in);
}

const Platform::TypeInfo& SwipeTutorialController::tutorialItem() const { return Platform::TypeOf<SwipeTutorialItem>(); }

// A listener added here needs its twin in UnfollowEvents, built from the same method, or it would
// stay registered.
void SwipeTutorialController::FollowEvents() {
    FollowEvent<SwipeTutorialEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnTutorialEvent));
    FollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnLetterTouch));
    FollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnLetterUntouch));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::CheckFoundWord));
}

void SwipeTutorialController::UnfollowEvents() {
    UnfollowEvent<SwipeTutorialEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnTutorialEvent));
    UnfollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnLetterTouch));
    UnfollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::OnLetterUntouch));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &SwipeTutorialController::CheckFoundWord));
}

void SwipeTutorialController::OnTutorialEvent(const SwipeTutorialEvent& event) {
    // The words are set before the tutorial is played, because OnPlayTutorial builds the view's
    // texts and hand path from them.
    _firstWord = event.FirstWord;
    _secondWord = event.SecondWord;
    _swipeWord = _firstWord;
    BaseOnPlayTutorial();
}

void SwipeTutorialController::OnPlayTutorial() {
    _tutorialViewController->OpenView(GetSwipeTutorialData());
    SetLetters();
}

void SwipeTutorialController::SetLetters() {
    if (_wheelView != nullptr) {
        for (Letter* letter : _wheelView->GetLetters()) {
            if (letter == nullptr) continue;
            AddCanvas(letter->GetGameObject());
            AddGraphicRaycaster(letter->GetGameObject());
        }
    }
    if (_previewController != nullptr) AddCanvas(_previewController->GetGameObject());
}

void SwipeTutorialController::CheckFoundWord(const WordFoundEvent& event) {
    if (event.Word == nullptr) return;
    const std::string& word = event.Word->V;
    // The stage test matters when both words are equal: the first find opens the second stage, and
    // the next one fails this test and completes the tutorial.
    if (word == _firstWord && _tutorialStage == SwipeTutorialStage::First) {
        _swipeWord = _secondWord;
        _tutorialViewController->SetSecondStage(GetSwipeTutorialData());
        _tutorialStage = SwipeTutorialStage::Second;
    } else if (word == _secondWord && isActive) {
        BaseOnCompleteTutorial("LevelFinished");
    }
}

void SwipeTutorialController::OnLetterTouch(const LetterTouchEvent& /*event*/) { _tutorialViewController->LetterTouch(); }

void SwipeTutorialController::OnLetterUntouch(const LetterUntouchEvent& /*event*/) {
    // The flag starts true and is used up by the first release in the second stage. That release
    // ends the swipe that found the first word, and SetSecondStage has already asked for the hand
    // with its delay.
    if (_wordFoundUntouch && _tutorialStage == SwipeTutorialStage::Second) {
        _wordFoundUntouch = false;
        return;
    }
    _tutorialViewController->LetterUntouch();
}

void SwipeTutorialController::OnCompleteTutorial() {
    _tutorialViewController->CloseTutorial();
    // Undone in the reverse order of SetLetters, which adds each raycaster after its canvas.
    RemoveGraphicRaycasters();
    RemoveCanvases();
}

// Both texts are filled in at either stage and the view reads the one it needs; only swipePath
// depends on the current word.
std::shared_ptr<SwipeTutorialData> SwipeTutorialController::GetSwipeTutorialData() const {
    auto data = std::make_shared<SwipeTutorialData>();
    data->canvasOrder = CANVAS_ORDER;
    Platform::Engine::RectTransform* preview = _wheelView != nullptr ? _wheelView->PreviewRectTransform() : nullptr;
    if (preview != nullptr) {
        data->placementData.tutorialObjectPosition = preview->GetGameObject().Position();
        // A preview 60 high gives an offset of 60 + 10 = 70; without a preview the position and
        // offset keep their defaults.
        data->placementData.localOffset = {0, preview->GetRect().height + PANEL_GAP};
    }
    data->placementData.pivotOffset = 0;
    data->placementData.direction = TutorialDirection::Up;
    data->swipePath = GetSwipePath();
    data->firstStageText = WithSwipeWord(SoviLocalization::GetText(FIRST_STAGE_TEXT_KEY), _firstWord);
    data->secondStageText = WithSwipeWord(SoviLocalization::GetText(SECOND_STAGE_TEXT_KEY), _secondWord);
    // The actions capture the sound manager and not this controller, so it has to outlive the view
    // that keeps them.
    SoundManager* sound = _soundManager;
    data->entrySoundAction = [sound] {
        if (sound != nullptr) sound->PlayEntryOrOverlay();
    };
    data->introSweepSoundAction = [sound] {
        if (sound != nullptr) sound->PlayTutorialIntroSweep();
    };
    return data;
}

std::vector<Platform::Engine::Vector3> SwipeTutorialController::GetSwipePath() const {
    std::vector<Platform::Engine::Vector3> path;
    if (_swipeWord.empty() || _wheelView == nullptr) return path;
    // Compares whole code points, since a letter such as É takes two bytes in UTF-8. The match is
    // exact, so case counts, and a character without a tile adds no point, which leaves the path
    // shorter than the word.
    for (const char32_t character : Platform::Utf::ToUtf32(_swipeWord)) {
        for (const Letter* letter : _wheelView->GetLetters()) {
            if (letter == nullptr || letter->l.empty()) continue;
            if (Platform::Utf::ToUtf32(letter->l).front() != character) continue;
            path.push_back(letter->GetGameObject().Position());
            break;
        }
    }
    return path;
}

}  // namespace Game
