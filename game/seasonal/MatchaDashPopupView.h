#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/seasonal/IMatchaDashPopupView.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AvatarRenderTextureService;
class KintsugiProgressView;
class RoundedButtonView;

// The dash popup: the title, the time left to midnight behind a clock sprite, the description,
// the progress card (the vase-repair card: the bar with "current/target", the reward and its icon,
// the check once complete), the approve button and a full-panel background button that closes.
// The bar shows the progress last seen and animates to the current one; a complete event fills the
// bar, fades the reward and shows the check, then calls the model's callback (which pays); an event
// already complete and paid shows its completed state at once; an unchanged progress does not
// animate. The animated background plays in the render texture while the popup is open. Its
// template is built in code. Spawned for one opening. Main thread only.
class MatchaDashPopupView final : public Platform::Engine::Cloneable<MatchaDashPopupView, IMatchaDashPopupView> {
public:
    static constexpr const char* TIMER_ICON_TEXT = "<voffset=4.5><size=75%><sprite=0 tint></size><voffset=0><space=-2>";
    static constexpr const char* CLOSE_TEXT_KEY = "CloseText";

    static MatchaDashPopupView& MakeTemplate();
    static const MatchaDashPopupView& Template();

    MatchaDashPopupView() = default;
    MatchaDashPopupView(const MatchaDashPopupView& other) = default;

    void InitializeView(const MatchaDashPopupViewModel& model) override;
    void SetTexts(const std::string& title, const std::string& description, const std::string& timeRemaining) override;
    void UpdateProgress(std::int32_t previous, std::int32_t current, std::int32_t target, std::function<void()> onComplete);
    Platform::Engine::Color CloseButtonIconColor() const override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    KintsugiProgressView* progressView = nullptr;
    RoundedButtonView* approveButton = nullptr;
    Lanmere::Tandrel::View::Button* backgroundCloseButton = nullptr;
    Platform::Engine::Image* panelImage = nullptr;

private:
    AvatarRenderTextureService* _avatarRenderTextureService = nullptr;
    bool _isRewardClaimed = false;
    std::function<void()> _onClose;
};

}  // namespace Game
