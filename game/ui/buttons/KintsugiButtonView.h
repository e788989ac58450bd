#pragma once

#include <optional>

#include "game/ui/buttons/BaseEventProgressButtonView.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "platform/engine/Component.h"

namespace Game {

// The vase-repair event's menu button, set up as the plant-growing one from a KintsugiButtonModel,
// except that a stage completed since last shown first reads previous over the previous target and
// AnimateProgress finishes it; a new stage fills the ring to 1 over 0.5 s after the delay, waits
// 0.4 s, shows the check (completed) or the new counter, calls back and settles the ring.
class KintsugiButtonView final : public Platform::Engine::Cloneable<KintsugiButtonView, BaseEventProgressButtonView> {
public:
    static constexpr float STAGE_FILL_SECONDS = 0.5f;
    static constexpr float STAGE_WAIT_SECONDS = 0.4f;
    static constexpr float STAGE_SETTLE_SECONDS = 0.3f;

    void InitializeButton(const BaseButtonModel& model) override;
    void AnimateProgress(float animDelay, const Action& onComplete) override;

    KintsugiButtonView() = default;
    KintsugiButtonView(const KintsugiButtonView& other) : Cloneable(other) {}

protected:
    const BaseBadgeButtonModel* BadgeModel() const override { return _model ? &*_model : nullptr; }
    Platform::Tween::Sequence HolderProgress(float fillAmount, float delay, bool checkmark,
                                             const Action& onComplete) override;
    void HolderCount(const std::string& from, const std::string& to, const std::string& target) override;

private:
    void StageAdvance(float animDelay, const Action& onComplete);

    std::optional<KintsugiButtonModel> _model;
};

}  // namespace Game
