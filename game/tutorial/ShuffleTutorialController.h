#pragma once

#include <memory>
#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"
#include "platform/engine/math/Color.h"

namespace Game {

class ColorProvider;
class ShuffleTutorialViewController;
class WheelView;
struct PanelTutorialData;
struct ShuffleUsedEvent;
struct WheelCreatedEvent;

// The shuffle button's one-shot tutorial, on level 6 only: when the wheel is built the screen
// darkens, the shuffle button is lifted above the fade, painted white and revealed with its pulse,
// and a panel above the wheel says what it does; using the shuffle ends it ("ShuffleUsed"; a tap on
// the fade after its opening ends it with "FadeButton"), and the button goes back to its resting
// colour (LightMediumContrastPrimary at alpha 0.3). Registered in the game scene's wheel context
// only while not done; the shuffle button shows from then on. Scene service. Main thread only.
class ShuffleTutorialController final : public BaseTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "ShuffleTutorial";
    static constexpr const char* TEXT_KEY = "ShuffleTutorialText";
    static constexpr std::int32_t TUTORIAL_LEVEL = 6;
    static constexpr float PANEL_OFFSET = 8.0f;
    static constexpr float RESTING_ALPHA = 0.3f;

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override;

    std::shared_ptr<PanelTutorialData> GetShuffleTutorialData() const;

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void OnShuffleTutorialEvent(const WheelCreatedEvent& event);
    void ShuffleUsed(const ShuffleUsedEvent& event);

    WheelView* _wheelView = nullptr;
    Lanmere::Tandrel::Lazy<ShuffleTutorialViewController> _tutorialViewController;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Color _shuffleImageColor{1, 1, 1, RESTING_ALPHA};
};

}  // namespace Game
