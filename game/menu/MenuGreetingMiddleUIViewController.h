#pragma once

#include <memory>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/localization/BaseMenuMiddleUIController.h"
#include "game/shell/types/CommunicationType.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundService;
class ColorProvider;
class MonoActionService;
class PublicRelationsService;
class SoundManager;
class TextAnimation;
struct AnimationConfig;
struct FadeUIEvent;
struct MenuCommunicationModel;
struct MilestoneAnimationModel;

// The menu's middle area: shows what the public relations service decides for this opening (the
// logo, a time-of-day greeting with a random line, the arena's texts, a milestone, a level's own
// content). It is filled once per scene (InitializeView, asked again until the first FadeUIEvent
// marks it initialised). A milestone's greeting plays its first showing when it is filled (the
// description revealed letter by letter, the spotlight after it); later fades recolour the area and,
// for a milestone, play the greeting in again (fade above 0.5) or fade its decoration out. Scene
// component of the menu, registered from its instance.
class MenuGreetingMiddleUIViewController final
    : public Platform::Engine::Cloneable<MenuGreetingMiddleUIViewController, BaseMenuMiddleUIController>,
      public Lanmere::Tandrel::IInitializable,
      public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float SAFE_AREA_OFFSET = 1.05f;
    static constexpr int LEVEL_MILESTONE_FONT_SIZE = 32;
    static constexpr int DEFAULT_FONT_SIZE = 28;
    // Above this mean relative luminance the sky behind the greeting is light: its texts turn dark.
    static constexpr double LIGHT_SKY_LUMINANCE = 0.35;
    static constexpr float ARENA_LABEL_Y = -13.5f;
    static constexpr float ARENA_DESCRIPTION_Y = -45.5f;
    static constexpr float LAST_LEVEL_OFFSET = 30;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void InitializeView();
    void AnimateIn() override;
    void AnimateOut() override;
    void SetTargetedContentPositions() {}

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    bool IsInitialized() const { return _isInitialized; }
    CommunicationType CurrentCommunicationType() const { return _currentCommunicationType; }
    const TextAnimation* MilestoneTextAnimation() const { return _milestoneTextAnimation.get(); }

    // Scene references.
    Platform::Engine::Text* arenaRemainingTimeText = nullptr;
    Platform::Engine::Text* menuText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::GameObject* remainingTimeBadge = nullptr;
    Platform::Engine::RectTransform* safeArea = nullptr;
    Platform::Engine::RectTransform* milestoneView = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::Image* milestoneShadow = nullptr;
    Platform::Engine::Image* milestoneSecondShadow = nullptr;
    Platform::Engine::Image* milestoneSpotlight = nullptr;
    Platform::Engine::Image* leftPattern = nullptr;
    Platform::Engine::Image* rightPattern = nullptr;
    Platform::Engine::Image* milestoneIcon = nullptr;
    std::vector<std::shared_ptr<Platform::Engine::Sprite>> milestoneIconSprites;

private:
    // Whether the set's picture is light where the greeting stands.
    bool StandsOnLightSky() const;
    void OnFadeMenuUI(const FadeUIEvent& payload);
    void SetColors();
    void SetTexts(const MenuCommunicationModel& model);
    void SetPositions(const MenuCommunicationModel& model);
    void ShowMilestone();
    MilestoneAnimationModel MilestoneModel() const;

    ColorProvider* _colorProvider = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    MonoActionService* _monoActionService = nullptr;
    SoundManager* _soundManager = nullptr;
    BackgroundService* _backgroundService = nullptr;
    std::shared_ptr<Platform::Engine::Material> _milestoneMaterialInstance;
    CommunicationType _currentCommunicationType = CommunicationType::Logo;
    bool _isInitialized = false;
    bool _isFirstTimeFadeIn = true;
    bool _following = false;
    std::shared_ptr<TextAnimation> _milestoneTextAnimation;
};

}  // namespace Game
