// Stand-in: draws an icon button, with its ripple effect (comes with the UI kit)
#pragma once

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "platform/engine/Cloneable.h"

namespace Lanmere::Tandrel::View {
class Button;
}
namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the UI kit's icon button view, as far as the wheel's shuffle button and the board's rewarded button use it: a button
// with a background image and an icon. InitializeButton replaces the button's click, press and
// release listeners with the model's actions and colours the background and the icon; the button
// effect (ripple) comes with the UI kit and is not drawn here.
class IconButtonView : public Platform::Engine::Cloneable<IconButtonView> {
public:
    void InitializeButton(const BaseIconButtonModel& model);
    void SetColors(const IconButtonColorData& colors);
    Platform::Engine::RectTransform* RectTransform() const;

    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::Image* background = nullptr;
    Platform::Engine::Image* icon = nullptr;
    Platform::Engine::RectTransform* iconRectTransform = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
