#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "platform/runtime/Listener.h"

namespace Game {

class IKoiCollectionButtonView;
struct AnimationConfig;
struct KoiCollectionButtonViewModel;
struct VFXConfig;

// The koi collection button of the daily quest popup, which creates it and drives it: the count
// label and the badge from the model, the intro, the badge popped in or hidden. A view of another
// class gets only the plain button's wiring. Main thread only.
class KoiCollectionButtonController final : public BaseButtonController {
public:
    explicit KoiCollectionButtonController(BaseSoviButtonView* view);

    void Initialize() override {}
    // The view's wiring; with a KoiCollectionButtonViewModel also the badge and the koi count.
    void InitializeButton(const BaseButtonModel& model) override;
    void UpdateButtonState(const KoiCollectionButtonViewModel& model);
    void ShowWithIntroAnimation(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                const Platform::ListenerList<void()>& onStart,
                                const Platform::ListenerList<void()>& onComplete,
                                const Platform::ListenerList<void()>& introSound);
    void ShowBadgeAnimated();
    void HideBadge();

    bool HasBadge() const { return _hasBadge; }

private:
    IKoiCollectionButtonView* const _collectionButtonView;
    bool _hasBadge = false;
};

}  // namespace Game
