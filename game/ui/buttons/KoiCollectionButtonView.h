#pragma once

#include <string>

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IKoiCollectionButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class Material;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ButtonBadgeView;

// The daily quest popup's koi button: the koi icon with the number of koi collected and a badge for
// unseen koi; a press scales it to 0.9 and a release back to 1 over 0.2 s while it is interactable,
// and repeated taps all count. The icon and the count take the popup's light blue. Its intro hides
// the badge and plays the koi button's own intro (KoiCollectionButtonIntroAnimation, its emphasised
// appearance preset) with the sound after the start action. Main thread.
class KoiCollectionButtonView final : public Platform::Engine::Cloneable<KoiCollectionButtonView, BaseDoubleIconButtonView>,
                                      public IKoiCollectionButtonView {
public:
    using BaseDoubleIconButtonView::AnimateButtonIntro;

    static constexpr Platform::Engine::Color ICON_COLOR{0.7411765f, 0.9137255f, 1, 1};

    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return true; }
    void InitializeButton(const BaseButtonModel& model) override;

    void SetKoiCountText(const std::string& text) override;
    void SetBadgeActive(bool active) override;
    void ToggleBadge(bool on) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig, const Action& onStartCallback,
                            const Action& onCompleteCallback, const Action& introSound) override;

    Platform::Engine::Text* CurrentKoiCountText() const { return currentKoiCountText; }
    bool BadgeShown() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
    std::shared_ptr<Platform::Engine::Material> rippleMaterial;
    Platform::Engine::Text* currentKoiCountText = nullptr;

    KoiCollectionButtonView() = default;
    // A copy starts without a running intro.
    KoiCollectionButtonView(const KoiCollectionButtonView& other)
        : Cloneable(other), badgeView(other.badgeView), rippleMaterial(other.rippleMaterial), currentKoiCountText(other.currentKoiCountText) {}
    ~KoiCollectionButtonView() override { _introSequence.Kill(); }

    Platform::Tween::Sequence IntroSequence() const { return _introSequence; }

private:
    Platform::Tween::Sequence _introSequence;
};

}  // namespace Game
