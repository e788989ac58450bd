#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"

namespace Game {

class MultipleHintButtonController;
class MultipleHintButtonView;
class MultipleHintTutorialAnimation;
class MultipleHintTutorialViewController;
struct MultipleHintButtonPressedEvent;
struct MultipleHintParameters;
struct NewGameEvent;
struct PanelTutorialData;
struct WheelCreatedEvent;

// The multiple-hint (moon hint) button's one-shot tutorial. With u the remote unlock level
// ("multiple_hint_parameters" unlockLevel): below u it never plays; on level u it plays when the
// wheel is built; past u only on a level started afresh (its in-level save holds no found word).
// Playing shows the button (not yet pressable: the animation makes it so once the button is in),
// sets the player's multiple hints to exactly the remote tutorialHintCount ("TutorialReset"; a
// larger stock is lowered), opens the view (the fade, which takes no taps, the orb, the moon and
// the panel above the button) and lifts the button above the fade. Pressing the button completes
// it ("MultipleHintButtonPressed"): the button is pressable again, the change from the starting
// amount to the count now is reported as a booster-tutorial change of "MultipleHint" (reason id
// "2"), the view closes, the game's time is given back (also when the press came before the view's
// entrance slowed it) and the lift goes. Registered by the game scene's wide button context with
// the multiple-hint button's view; a done tutorial stays idle. Scene service. Main thread only.
class MultipleHintTutorialController final : public BaseTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "MultipleHintTutorial";
    static constexpr const char* TEXT_KEY = "MoonHintTutorialText";
    static constexpr const char* HINT_REASON_ID = "2";
    static constexpr const char* RESET_REASON = "TutorialReset";
    static constexpr float PANEL_OFFSET = 17.0f;

    explicit MultipleHintTutorialController(MultipleHintButtonView* view) : _multipleHintButtonView(view) {}

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override;

    std::shared_ptr<PanelTutorialData> GetTutorialData() const;
    MultipleHintButtonView* View() const { return _multipleHintButtonView; }
    std::int32_t RewardAmount() const { return _hintTutorialRewardAmount; }
    bool SaveDataExists() const { return _saveDataExists; }

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void FetchRemote();
    void OnNewGame(const NewGameEvent& event);
    void OnWheelCreated(const WheelCreatedEvent& event);
    void HintButtonPressed(const MultipleHintButtonPressedEvent& event);

    Lanmere::Tandrel::Lazy<MultipleHintTutorialViewController> _multipleHintTutorialViewController;
    Lanmere::Tandrel::Lazy<MultipleHintTutorialAnimation> _multipleHintTutorialAnimation;
    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    MultipleHintButtonView* const _multipleHintButtonView;
    std::shared_ptr<MultipleHintParameters> _multipleHintParameters;
    std::int32_t _hintTutorialRewardAmount = 0;
    bool _saveDataExists = false;
};

}  // namespace Game
