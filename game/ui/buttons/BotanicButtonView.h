#pragma once

#include <optional>

#include "game/ui/buttons/BaseEventProgressButtonView.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "platform/engine/Component.h"

namespace Game {

// The plant-growing event's menu button. From a BotanicButtonModel (while the event's tutorial runs
// only the actions are wired): completed shows the check; in progress the counter reads the
// previous target over itself when the previous stage shows as complete, else current over target,
// rolled from the previous number when that changed; the badge shows per the model and pops, and
// its sound plays when it is up. AnimateProgress fills the ring from previous / target to current /
// target (to 1 on a new stage), with the check when completed.
class BotanicButtonView final : public Platform::Engine::Cloneable<BotanicButtonView, BaseEventProgressButtonView> {
public:
    void InitializeButton(const BaseButtonModel& model) override;
    void AnimateProgress(float animDelay, const Action& onComplete) override;

    BotanicButtonView() = default;
    BotanicButtonView(const BotanicButtonView& other) : Cloneable(other) {}

protected:
    const BaseBadgeButtonModel* BadgeModel() const override { return _model ? &*_model : nullptr; }
    Platform::Tween::Sequence HolderProgress(float fillAmount, float delay, bool checkmark,
                                             const Action& onComplete) override;
    void HolderCount(const std::string& from, const std::string& to, const std::string& target) override;

private:
    std::optional<BotanicButtonModel> _model;
};

}  // namespace Game
