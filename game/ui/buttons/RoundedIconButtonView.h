#pragma once

#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/RoundedIconButtonColorData.h"
#include "platform/engine/Component.h"

namespace Game {

// A rounded button that shows only an icon: wired as every button view, with the ripple and guarded
// clicks, sized by its template. Its background image is the visible fill.
class RoundedIconButtonView : public Platform::Engine::Cloneable<RoundedIconButtonView, BaseSoviButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return false; }
    void InitializeButton(const BaseButtonModel& model) override { SetButtonActions(model); }

    // The background image in the background colour as given, the icon in the icon colour.
    void SetColors(const RoundedIconButtonColorData& colors);
};

}  // namespace Game
