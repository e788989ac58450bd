#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class IMiniGameButtonView;
class MiniGameService;

// The menu's mini-game button, last of the left column (priority 4), always given its slot. On the
// menu's fade-in (no tutorial pending) it shows the temple stones: with new stones since the count
// was last shown, the old count at once, then after 0.6 s the "+n" token flying in, and at its end
// the new count; without, the count is marked as shown. Either way the bell follows: when the
// mini-game says it is due, its idle swing if it appeared before, else its appearance (recorded).
// After the mini-game popup closes the bell badge follows whether the active stage can be played
// without a board in progress. An eager service of the menu's button context, constructed with its
// view; main thread only.
class MiniGameButtonController final : public BaseEventButtonController {
public:
    static constexpr float STONE_ANIMATION_DELAY = 0.6f;

    using BaseEventButtonController::BaseEventButtonController;
    ~MiniGameButtonController() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t Priority() const override { return 4; }
    bool ShouldConsiderForPlacement() const override;

    void OnMenuFadeIn();
    void RefreshBell();
    void UpdateStoneDisplay();
    void CheckBellAnimation();

private:
    IMiniGameButtonView* MiniGameView();
    void PlayTokenAnimation(std::int32_t delta);

    MiniGameService* _miniGameService = nullptr;
    IMiniGameButtonView* _miniGameButtonView = nullptr;
    Platform::Tween::Tween _delay;
};

}  // namespace Game
