#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Game {

// A plain daily-puzzle button with a badge: the two-icon press and release, the badge set by its
// owner.
class DailyPuzzleButtonView final : public Platform::Engine::Cloneable<DailyPuzzleButtonView, BaseDoubleIconButtonView>,
                                    public IBadgeButton {
public:
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
};

}  // namespace Game
