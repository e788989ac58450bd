#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quest/IKoiIntroductionPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;
class TextButtonView;
struct FishSkeletonConfig;

// The koi introduction popup: the next koi to raise in its bubble, a title, a description of what
// it asks, and a tap-to-continue button; a tap anywhere on the panel does what the button does,
// once. Its opening is KoiIntroductionPopupAnimation. The back key taps the button once it shows.
// Its template is built in code; spawned for one opening. Main thread only.
class KoiIntroductionPopupView final : public Platform::Engine::Cloneable<KoiIntroductionPopupView, IKoiIntroductionPopupView> {
public:
    static KoiIntroductionPopupView& MakeTemplate();
    static const KoiIntroductionPopupView& Template();

    KoiIntroductionPopupView() = default;
    KoiIntroductionPopupView(const KoiIntroductionPopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void EditTexts(const std::string& title, const std::string& description) override;
    void InitTapToCloseButton(const BaseTextButtonModel& model) override;
    void SetKoi(std::int32_t fishId) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    bool CloseByBackKey() override;
    // Runs the tap-to-continue action once and forgets it.
    void OnCloseButtonClicked();

    KoiBubbleVFXController* BubbleVFX() const { return bubbleVFXController; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    TextButtonView* tapToContinueButton = nullptr;
    Platform::Engine::Image* pulseImage = nullptr;
    Platform::Engine::Image* fadeImage = nullptr;
    Platform::Engine::Image* rearOverlayImage = nullptr;
    Platform::Engine::Image* frontOverlayImage = nullptr;
    Platform::Engine::RectTransform* bubbleParent = nullptr;
    KoiBubbleVFXController* bubbleVFXController = nullptr;
    Lanmere::Tandrel::View::Button* closeButtonPanel = nullptr;
    Platform::Engine::Color _pulseColor{0.15f, 0.77f, 0.79f, 0.4f};

protected:
    void OnDestroy() override;

private:
    FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    std::function<void()> _onTapToContinue;
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
