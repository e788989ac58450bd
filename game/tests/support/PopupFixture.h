#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/ui/Button.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/economy/ads/BannerController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadePool.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/fade/FadeViewPool.h"
#include "game/ui/fade/PopupFadeAnimationModel.h"
#include "platform/engine/ui/Canvas.h"
#include "game/ui/popups/BasePopupView.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PopupFactory.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {

// A close button of the tests: a plain button family (guarded clicks, no ripple).
class TestCloseButton final : public Platform::Engine::Cloneable<TestCloseButton, BaseSoviButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return false; }
    void InitializeButton(const BaseButtonModel& model) override { SetButtonActions(model); }
};

// A popup view of the tests: a 300 x 200 panel (white, over the middle of the screen) that the
// animations move, with a 40 x 40 close button at its upper right corner (hidden until a controller
// sets it up); it notes the services it was injected with and its closing animations.
class TestPopupView final : public Platform::Engine::Cloneable<TestPopupView, BasePopupView> {
public:
    static TestPopupView& MakeTemplate() {
        using namespace Platform::Engine;
        GameObject& root = GameObject::CreateTemplate("TestPopupView");
        TemplateLayout::Stretch(root.AddComponent<RectTransform>());
        GameObject& panelObject = GameObject::CreateTemplate("Panel");
        panelObject.SetParent(&root);
        auto& panelRect = panelObject.AddComponent<RectTransform>();
        panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panelRect.SetSizeDelta({300, 200});
        panelObject.AddComponent<Image>().SetColor({1, 1, 1, 1});
        GameObject& closeObject = GameObject::CreateTemplate("CloseButton");
        closeObject.SetParent(&panelObject);
        auto& closeRect = closeObject.AddComponent<RectTransform>();
        closeRect.SetAnchors({1, 1}, {1, 1});
        closeRect.SetSizeDelta({40, 40});
        closeRect.SetAnchoredPosition({-20, -20});
        auto& close = closeObject.AddComponent<TestCloseButton>();
        close.backgroundColorImage = &closeObject.AddComponent<Image>();
        close.button = &closeObject.AddComponent<Lanmere::Tandrel::View::Button>();
        close.selfRectTransform = &closeRect;
        close.backGroundRectTransform = &closeRect;
        closeObject.SetActive(false);
        auto& view = root.AddComponent<TestPopupView>();
        view.panel = &panelRect;
        view.animatedBgRect = &panelRect;
        view.closeButton = &close;
        return view;
    }

    void AnimatePopupClosing(Action onComplete) override {
        ++closingAnimations;
        BasePopupView::AnimatePopupClosing(std::move(onComplete));
    }

    void Inject(Lanmere::Tandrel::Injector& in) {
        BasePopupView::Inject(in);
        injectedColorProvider = colorProvider;
    }

    ColorProvider* injectedColorProvider = nullptr;
    int closingAnimations = 0;
};

using TestPopupFactory = PopupFactory<TestPopupView>;

// A popup controller of the tests; N makes distinct controller types of one scene. What it is
// (fade, fade button, opening time, sorting layer) is set before it opens; it notes its builds,
// the views it built and its closes.
template <int N>
class TestPopup final : public BasePopupViewController<TestPopupView> {
public:
    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return withFade; }
    bool HasCloseButton() const override { return withCloseButton; }
    bool HasFadeButton() const override { return withFadeButton; }
    float OpeningDuration() const override { return openingDuration; }
    bool HidesBanner() const override { return hidesBanner; }
    ColorType FadeColorType() const override { return fadeColor; }

    // Waits for its turn in the scene stream at `order`.
    void Queue(int order) { streamer->AddToStream(OpenWithStreamCallback(), order); }
    IBaseStreamer& Streamer() { return *streamer; }
    CanvasOrderHelper& Orders() { return *canvasOrderHelper; }

    bool withFade = true;
    bool withFadeButton = true;
    bool withCloseButton = false;
    bool hidesBanner = true;
    float openingDuration = 0.2f;
    ColorType fadeColor = ColorType::FadePanel;
    int builds = 0;
    int closes = 0;
    std::vector<TestPopupView*> built;
    std::vector<SortingLayerData> orders;   // at each build

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Info; }
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override {
        ++builds;
        built.push_back(view());
        orders.push_back(sortingLayerData);
        SendPopupOpenEvent();
    }
    void OnClose() override {
        BasePopupViewController::OnClose();
        ++closes;
    }
};

// A game scene with what the view-controller bases stand on: the project's sound, haptics, colours,
// sorting orders, banner (switched on, over the probe's SDK banner) and analytics; the scene's viewer (overlay), fade panels, opening stream
// (GameStreamer) and a view factory of TestPopupView bound as its view source. AddScene installs
// the test's controllers on top.
class PopupFixture : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<SoundManager>().FromNew();
        context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        context.RegisterEvent<ColorProviderRegistered>();   // what the colour provider announces
        RegisterColors(context);
        context.Register<CanvasOrderHelper>().FromNew().NonLazy();
        AdsProbe::Remote("banner_parameters", R"({"IsActive":1})");
        ads.Install();
        context.RegisterEvent<CompleteLevelEvent>();   // what the active banner control follows
        context.RegisterEvent<NewGameEvent>();
        context.RegisterEvent<MenuSceneInitializedEvent>();
        // What the analytics dispatcher follows besides.
        context.RegisterEvent<ConsumableItemChangedEvent>();
        context.RegisterEvent<LastWordFoundEvent>();
        context.RegisterEvent<TutorialSceneInitializedEvent>();
        context.RegisterEvent<AllLevelsCompletedEvent>();
        context.RegisterEvent<RateUsRespondedEvent>();
        context.RegisterEvent<DailyQuestCompletedEvent>();
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<AnimationConfig>().FromNew();
        context.Register<VFXConfig>().FromNew();
    }

    Context& PopupScene(std::function<void(Context&)> install) {
        const TestPopupView* view = template_ != nullptr ? template_ : template_ = &TestPopupView::MakeTemplate();
        return MakeScene([view, install = std::move(install)](Context& context) {
            auto properties = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
            properties->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
            Lanmere::Tandrel::View::ViewerSetup(properties).Install(context);
            FadeRegistration::Register(context, &FadeView::Template());
            context.Register<GameStreamer>().FromNew().To<IBaseStreamer>();
            context.RegisterStream<GameStream>();
            context.RegisterFactory<TestPopupView, TestPopupFactory>(view)
                .To<Lanmere::Tandrel::View::IViewSource<TestPopupView>>()
                .ToSelf();
            install(context);
        });
    }

    // Taps a fade panel's button (nothing happens while it does not take taps).
    static void TapFade(FadeViewController* fade) {
        ASSERT_NE(fade, nullptr);
        fade->FadeView()->FadeButton()->Press();
    }

    PlayedFeedback played_;          // every sound and haptic asked for, from the start
    RecordedAnalytics analytics_;    // every analytics report kept for the tests, from the start
    AdsProbe ads;
    const TestPopupView* template_ = nullptr;
};

}  // namespace Game::Tests
