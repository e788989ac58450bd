#pragma once

#include "game/daily/DailyTransitionPopupModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
}  // namespace Platform::Engine

namespace Game {

class DailyTransitionContentView;

// The daily transition's full-screen loading overlay: Initialize keeps the model's callbacks and
// sets the header and the description (in the model's colour); its opening runs the base opening
// and then the content's loading animation with the three callbacks. Spawned by its factory for
// each transition; parts made by MakeTemplate.
class DailyTransitionPopupView final : public Platform::Engine::Cloneable<DailyTransitionPopupView, BasePopupView> {
public:
    static DailyTransitionPopupView& MakeTemplate();
    static const DailyTransitionPopupView& Template();

    void Initialize(const DailyTransitionPopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    DailyTransitionContentView* contentView = nullptr;

private:
    DailyTransitionPopupModel _model;
};

}  // namespace Game
