#pragma once

#include <memory>
#include <vector>

#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/IconButtonSizeType.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class Routine;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct IconButtonColorData;

// The pictogram buttons: a button view with an icon whose family sizes it by its size type (when
// the family follows the size type at all) and colours it from an icon colour record.
class BaseIconButtonView : public BaseSoviButtonView {
public:
    static constexpr float BG_DEFAULT_SIZE = 36.0f;
    static constexpr float BG_SIZE_DIFFERENCE = 20.0f;
    static constexpr float ICON_DEFAULT_SIZE = 24.0f;
    static constexpr float ICON_SIZE_DIFFERENCE = 4.0f;

    virtual void SetColors(const IconButtonColorData& colors) = 0;

    // Only for families whose size follows the type: the view becomes a square of 36 + 20 x type and
    // the icon one of 24 + 4 x type. Other families keep their template's sizes.
    void SetIconAndButtonSize();

    Platform::Engine::RectTransform* IconImageRectTransform() const { return iconImageRectTransform; }
    IconButtonSizeType CurrentButtonSizeType() const { return _currentButtonSizeType; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* iconImageRectTransform = nullptr;
    IconButtonSizeType sizeType = IconButtonSizeType::Small;

protected:
    BaseIconButtonView() = default;
    BaseIconButtonView(const BaseIconButtonView& other) = default;

    using Sprites = std::vector<std::shared_ptr<Platform::Engine::Sprite>>;
    // Steps the icon through `sprites`: sprite i (or, backwards, n - 1 - i) for i = 1 .. n - 1, each
    // followed by a wait of curve((i - 1) / (n - 1)) x total / (n - 1) seconds (linear without a
    // curve), then shows sprite `last`.
    Platform::Engine::Routine SpriteSteps(Sprites sprites, float totalDuration, Platform::Tween::EaseFunction curve,
                                          bool backward, std::size_t last);

    IconButtonSizeType _currentButtonSizeType = IconButtonSizeType::Small;
};

}  // namespace Game
