#pragma once

#include <array>
#include <memory>

#include "game/economy/BaseNoAdPopupView.h"
#include "game/ui/rewards/NoAdV2PopupSprites.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class VerticalOfferView;

// The second no-ads popup: the header, the monthly and the lifetime offer cards side by side (the
// lifetime one with the infinity icon), the four no-ads icons (English or universal) over their
// background and the spotlight, and the restore button (BaseNoAdPopupView). Spawned at each opening
// by its factory; the template is built in code.
class NoAdV2PopupView final : public Platform::Engine::Cloneable<NoAdV2PopupView, BaseNoAdPopupView<INoAdV2PopupView>> {
public:
    void InitializeView(const NoAdV2PopupModel& model) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    static NoAdV2PopupView& MakeTemplate();
    static const NoAdV2PopupView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    VerticalOfferView* timedOfferView = nullptr;
    VerticalOfferView* permanentOfferView = nullptr;
    std::shared_ptr<NoAdV2PopupSprites> sprites;
    Platform::Engine::CanvasGroup* iconGroup = nullptr;
    std::array<Platform::Engine::Image*, 4> icons{};
    Platform::Engine::Image* iconBackground = nullptr;
    Platform::Engine::Image* spotlight = nullptr;
};

}  // namespace Game
