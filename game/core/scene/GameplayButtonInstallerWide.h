#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class BaseHintButtonView;
class ButtonContextAnimationScript;
class GameplayButtonPlacementHelper;
class HintTutorialView;
class InGameRewardedButtonView;
class MultipleHintButtonView;
class MultipleHintTutorialView;

// The component installer of the level screen's wide button context (beside the wheel): the hint
// and multiple-hint buttons with the hint logic behind them, the in-level rewarded button, the
// context's fade, its effects, its connector, the hint idle shine, the side holders' placement and
// the two booster tutorials on their buttons. Its fields are the context's own objects and the
// tutorials' view templates, set where the template is built.
class GameplayButtonInstallerWide final
    : public Platform::Engine::Cloneable<GameplayButtonInstallerWide, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    BaseHintButtonView* hintButtonView = nullptr;
    MultipleHintButtonView* multipleHintButtonView = nullptr;
    const HintTutorialView* hintTutorialTemplate = nullptr;
    const MultipleHintTutorialView* multipleHintTutorialTemplate = nullptr;
    ButtonContextAnimationScript* buttonContextAnimationScript = nullptr;
    InGameRewardedButtonView* inGameRewardedButtonView = nullptr;
    GameplayButtonPlacementHelper* gameplayButtonPlacementHelper = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
