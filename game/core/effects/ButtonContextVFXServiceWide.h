#pragma once

#include <string>

#include "game/animations/ButtonAnimationModel.h"
#include "game/presentation/BaseContextVFXService.h"
#include "game/shell/utilities/HintOrbConstants.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BoosterButtonController;
class HintButtonController;
class MultipleHintButtonController;
class SoundManager;
struct AnimationConfig;
struct ConsumableItemChangedEvent;
struct HintGainedEvent;
struct HintRanOutEvent;
struct MultipleHintRanOutEvent;
struct VFXConfig;

// The effects of the level screen's wide button group (hint and multiple-hint buttons):
// - ConsumableItemChangedEvent for the "Hint" item that rose by at least one: the hint button's
//   badge takes the new count (from the previous one as its text) with the button's shine;
// - HintRanOutEvent, MultipleHintRanOutEvent: the hint button's, or the multiple-hint button's,
//   badge changes state;
// - HintGainedEvent: the entry sound plays and a hint orb flies from the event's button to the
//   hint button's badge (the timings of hints won with extra words), where the event's completion
//   runs.
// A service of the game scene's child context of the wide button group, eager; the controllers
// belong to that context, the catalogues and the sound outlive it.
class ButtonContextVFXServiceWide final : public BaseContextVFXService {
public:
    // The analytics name of the hint item, as inventory changes carry it.
    static constexpr const char* HINT_ITEM = "Hint";

    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    void OnConsumableItemChanged(const ConsumableItemChangedEvent& event);
    void OnHintRanOut(const HintRanOutEvent& event);
    void OnMultipleHintRanOut(const MultipleHintRanOutEvent& event);
    void OnHintGained(const HintGainedEvent& event);
    // The badge parts of a booster button, with the text it showed before.
    ButtonAnimationModel BadgeModel(const BoosterButtonController& button, std::string previousText) const;

    HintButtonController* _hintButtonController = nullptr;
    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    HintOrbConstants _hintOrbConstants;   // fixed values (its tables are const)
};

}  // namespace Game
