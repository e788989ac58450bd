#pragma once

#include <string>
#include <vector>

#include "game/ui/buttons/CircleButtonView.h"
#include "game/ui/buttons/HintButtonColorData.h"
#include "game/ui/buttons/HintButtonState.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct ButtonAnimationModel;
struct HintButtonShineAnimationModel;

// The round booster button beside the wheel (hint and multiple hint), with three faces: a count
// badge while the player holds the booster, the coin price pill while they hold none (arriving with
// the cost intro, not again while it shows), and the tutorial's plain face. The badge grows with its
// count's text towards one side: text + 8 wide, between 18 and 180, anchored at
// ((width - 18) x -0.5, 0). Every tap reaches its owner (no multi-click guard). Its template, built
// in code, is a Large circle (56) with an 18 x 24 badge at its upper right and the price pill under
// the icon. The parts belong to its hierarchy; main thread only.
class BaseHintButtonView : public Platform::Engine::Cloneable<BaseHintButtonView, CircleButtonView> {
public:
    static constexpr float BADGE_MARGIN = 4.0f;
    static constexpr float MIN_DIAMETER_HEIGHT = 24.0f;
    static constexpr float MIN_DIAMETER_WIDTH = 18.0f;
    static constexpr float COIN_ICON_TEXT_MARGIN = 2.0f;
    static constexpr Platform::Engine::Vector3 _HintIconPosition{0, 0, 0};
    static constexpr Platform::Engine::Vector3 _NoHintIconPosition{0, 8, 0};

    // The template of the hint button (or of another class deriving from it, TView).
    template <class TView = BaseHintButtonView>
    static TView& MakeTemplate(const char* name);

    bool MultiClickEnabled() const override { return true; }

    void InitializeButtonData(const HintButtonColorData& colors, const std::string& priceText);
    void SetHasHintState(int count);
    void SetNoHintState();
    void SetTutorialState();
    void UpdateCoinPriceText(const std::string& text);
    void IdleHintShineAnimation(const HintButtonShineAnimationModel& model);
    void HintBadgeAnimation(const ButtonAnimationModel& model, const HintButtonShineAnimationModel& shine, int source);
    void HintBadgeStateChangeAnimation(const ButtonAnimationModel& model);
    HintButtonShineAnimationModel ShineModel() const;

    HintButtonState CurrentState() const { return _currentState; }
    Platform::Engine::RectTransform* RainReferencePoint() const { return rainReferencePoint; }
    const std::vector<Platform::Engine::Image*>& HintIconRays() const { return hintIconRays; }
    Platform::Engine::Image* HintIconBaseImage() const { return iconBaseImage; }
    Platform::Engine::RectTransform* IconParentRectTransform() const { return iconParentRt; }
    Platform::Engine::Image* ShineBorderGlow() const { return shineBorderGlow; }
    Platform::Engine::Image* ShineOverlayGlow() const { return shineOverlayGlow; }
    Platform::Engine::RectTransform* ShineParticleParent() const { return shineParticleParent; }
    Platform::Engine::RectTransform* ShineParticleYing() const { return shineParticleYing; }
    Platform::Engine::RectTransform* ShinerParticleYang() const { return shinerParticleYang; }
    Platform::Engine::Image* BadgeIcon() const { return badgeImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::GameObject* badge = nullptr;   // the whole badge
    Platform::Engine::RectTransform* badgeBackgroundRectTransform = nullptr;
    Platform::Engine::GameObject* coinPriceHolder = nullptr;
    Platform::Engine::RectTransform* coinPriceHolderRt = nullptr;
    Platform::Engine::RectTransform* textRectTransform = nullptr;
    Platform::Engine::RectTransform* badgeImageRectTransform = nullptr;
    Platform::Engine::RectTransform* rainReferencePoint = nullptr;
    Platform::Engine::Image* badgeBackgroundImage = nullptr;
    Platform::Engine::Image* coinIconImage = nullptr;
    Platform::Engine::Image* badgeImage = nullptr;
    Platform::Engine::Image* iconBaseImage = nullptr;
    Platform::Engine::Text* badgeText = nullptr;
    Platform::Engine::Text* coinPriceText = nullptr;
    std::vector<Platform::Engine::Image*> hintIconRays;
    Platform::Engine::RectTransform* iconParentRt = nullptr;
    Platform::Engine::Image* shineBorderGlow = nullptr;
    Platform::Engine::Image* shineOverlayGlow = nullptr;
    Platform::Engine::RectTransform* shineParticleParent = nullptr;
    Platform::Engine::RectTransform* shineParticleYing = nullptr;
    Platform::Engine::RectTransform* shinerParticleYang = nullptr;
    std::vector<Platform::Engine::Image*> iconImageElements;

protected:
    // Builds the template's parts on `view` (already on its object).
    static void BuildTemplate(BaseHintButtonView& view);

private:
    void ResetColors();
    void SetIconColor(Platform::Engine::Color color);
    void SetBadgeColors();
    void IconInHintPosition();
    void IconInCoinPosition();
    void SizeBadgeAsIcon();
    void SizeBadgeForText();
    void SizePricePill();

    float _badgeBgWidth = MIN_DIAMETER_WIDTH;
    float _badgeBgHeight = MIN_DIAMETER_HEIGHT;
    HintButtonColorData _colors;
    HintButtonState _currentState = HintButtonState::NotInitialized;
};

// The multiple-hint button: the hint button's view on a template of its own.
class MultipleHintButtonView final : public Platform::Engine::Cloneable<MultipleHintButtonView, BaseHintButtonView> {};

// The templates of both buttons are made in BaseHintButtonView.cpp.
extern template BaseHintButtonView& BaseHintButtonView::MakeTemplate<BaseHintButtonView>(const char* name);
extern template MultipleHintButtonView& BaseHintButtonView::MakeTemplate<MultipleHintButtonView>(const char* name);

}  // namespace Game
