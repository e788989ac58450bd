#pragma once

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct YinYangPopupModel;

// The yin-yang popup: a title, a description and a tap line over the whole screen, which is one
// button that closes it. Its opening fades the texts in one after another (YinYangPopupAnimation).
// Its template is built in code; spawned for one opening. Main thread only.
class YinYangPopupView final : public Platform::Engine::Cloneable<YinYangPopupView, BasePopupView> {
public:
    static YinYangPopupView& MakeTemplate();
    static const YinYangPopupView& Template();

    YinYangPopupView() = default;
    YinYangPopupView(const YinYangPopupView& other) = default;

    void InitializeView(const YinYangPopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    Lanmere::Tandrel::View::Button* _closeButtonPanel = nullptr;

protected:
    void OnDestroy() override;

private:
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
