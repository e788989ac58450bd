#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;
struct KoiClaimPopupModel;

// The koi claim popup's view as its controller sees it.
class IKoiClaimPopupView : public BasePopupView {
public:
    virtual void InitializePopup(const KoiClaimPopupModel& model) = 0;
    virtual void InitButtons(std::function<void()> onClose, std::function<void()> onAddToPond, std::int32_t fishId, bool isTimedKoi) = 0;
    virtual void InitText(const std::string& title, const std::string& description, const std::string& holdRelease1Text,
                          const std::string& holdRelease2Text) = 0;
    virtual void InitPanel(int selectedFishCount, std::int32_t fishId, int collectedFishCount) = 0;
    // The bubble the koi waits in; the view keeps it under BubbleParentRt while the popup is open.
    virtual void SetBubbleVFX(KoiBubbleVFXController* vfx) = 0;
    virtual KoiBubbleVFXController* GetBubbleVFX() const = 0;
    virtual Platform::Engine::RectTransform* BubbleParentRt() const = 0;
    // Nobody held for the auto-claim delay: the view releases the koi by itself.
    virtual void OnAutoClaimStarted() = 0;

protected:
    IKoiClaimPopupView() = default;
    IKoiClaimPopupView(const IKoiClaimPopupView& other) = default;
};

}  // namespace Game
