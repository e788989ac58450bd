#pragma once

#include <memory>

#include "game/economy/BaseNoAdPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class IconButtonView;
class TextButtonView;
class VerticalOfferView;

// The no-ads popup: header and description, the lifetime offer card (its image the English icon
// for an English player, else the universal one), the no-ads icon on its background and halo, and
// the restore button as plain text (BaseNoAdPopupView). Spawned at each opening by its factory,
// destroyed after it closes; the template is built in code.
class NoAdPopupView final : public Platform::Engine::Cloneable<NoAdPopupView, BaseNoAdPopupView<INoAdPopupView>> {
public:
    void InitializeView(const NoAdPopupModel& model) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // Template parts shared with the second no-ads popup: an image that takes no touches (with the
    // sprite, else plain), an offer card (background, icon, amount, first-time label, price pill),
    // the restore button as text, the close button and the panel.
    static Platform::Engine::Image& MakeImage(Platform::Engine::RectTransform& rect,
                                              std::shared_ptr<Platform::Engine::Sprite> sprite = {});
    static VerticalOfferView& MakeOfferCard(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position);
    static TextButtonView& MakeRestoreButton(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 position);
    static IconButtonView& MakeCloseButton(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 position);
    static Platform::Engine::GameObject& MakePanel(Platform::Engine::GameObject& root, Platform::Engine::Vector2 size);

    static NoAdPopupView& MakeTemplate();
    static const NoAdPopupView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    VerticalOfferView* offerView = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> englishIcon;
    std::shared_ptr<Platform::Engine::Sprite> universalIcon;
    Platform::Engine::Image* noAdsIcon = nullptr;
    Platform::Engine::Image* noAdsBackground = nullptr;
    Platform::Engine::Image* noAdsHalo = nullptr;
};

}  // namespace Game
