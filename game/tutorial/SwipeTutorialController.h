#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"
#include "game/tutorial/SwipeTutorialData.h"

namespace Game {

class PreviewController;
class SoundManager;
class SwipeTutorialViewController;
class WheelView;
struct LetterTouchEvent;
struct LetterUntouchEvent;
struct SwipeTutorialEvent;
struct WordFoundEvent;

enum class SwipeTutorialStage { First = 0, Second = 1 };

// The tutorial level's swipe tutorial: when the level tells it its two words (SwipeTutorialEvent),
// a panel above the word preview asks for the first and a hand traces it over the wheel's letters;
// once the first is found the panel asks for the second, and finding that one completes the
// tutorial ("LevelFinished"; at once, in the first stage, when it is found first). Finding the
// first word again later changes nothing. Touching a letter hides the hand, releasing restarts it,
// except the release that completed the first word, which the second stage's delay restarts. The
// letter tiles are lifted above the view with touch receivers, the preview without. The tutorial
// level sets the item back to 0 at every run, so it plays on every run. A word missing from the
// level gives an empty hand path and an empty placeholder. Scene service of the tutorial level's
// wheel context; the wheel, preview and view controller belong to that context. Main thread only.
class SwipeTutorialController final : public BaseGestureTutorialController {
public:
    static constexpr const char* FIRST_STAGE_TEXT_KEY = "SwipeTutorialText0";
    static constexpr const char* SECOND_STAGE_TEXT_KEY = "SwipeTutorialText1";
    static constexpr const char* TUTORIAL_REASON = "SwipeTutorial";
    static constexpr const char* WORD_PLACEHOLDER = "@";
    static constexpr int CANVAS_ORDER = 5;
    static constexpr float PANEL_GAP = 10.0f;

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override { return CANVAS_ORDER; }

    std::shared_ptr<SwipeTutorialData> GetSwipeTutorialData() const;
    std::vector<Platform::Engine::Vector3> GetSwipePath() const;

    SwipeTutorialStage Stage() const { return _tutorialStage; }
    const std::string& SwipeWord() const { return _swipeWord; }

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void OnTutorialEvent(const SwipeTutorialEvent& event);
    void CheckFoundWord(const WordFoundEvent& event);
    void OnLetterTouch(const LetterTouchEvent& event);
    void OnLetterUntouch(const LetterUntouchEvent& event);
    void SetLetters();

    Lanmere::Tandrel::Lazy<SwipeTutorialViewController> _tutorialViewController;
    WheelView* _wheelView = nullptr;
    PreviewController* _previewController = nullptr;
    SoundManager* _soundManager = nullptr;
    std::string _swipeWord;
    std::string _firstWord;
    std::string _secondWord;
    SwipeTutorialStage _tutorialStage = SwipeTutorialStage::First;
    bool _wordFoundUntouch = true;
};

}  // namespace Game
