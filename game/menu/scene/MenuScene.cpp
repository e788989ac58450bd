#include "game/menu/scene/MenuScene.h"

#include <memory>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/menu/ConfirmExitPopupViewController.h"
#include "game/menu/MenuButtonConnector.h"
#include "game/menu/MenuStream.h"
#include "game/menu/MenuStreamer.h"
#include "game/menu/MenuUIController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/scenes/SceneContextStarter.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/highlighter/HighlighterPopupViewController.h"
#include "game/ui/popups/HighlighterPopupView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/popups/SlidePopupController.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using TemplateLayout::TemplateChild;

// The menu is laid out for a phone of 390 × 844 units, scaled to the screen's width, as the game
// screen is.
constexpr Platform::Engine::Vector2 REFERENCE_RESOLUTION{390, 844};
constexpr Platform::Engine::Vector2 PLAY_BUTTON_SIZE{240, 64};

// The menu context's installer: the menu's own events, its opening stream, its fade panels, its bottom
// sheets with the back key's exit confirmation, the highlighter, and the stand-in menu's screen (its
// background and play button, parts of the context's template).
class MenuInstaller final : public Platform::Engine::Cloneable<MenuInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override {
        EventRegistration::Register(context, EventScope::Menu);
        context.RegisterStream<MenuStream>(false);
        context.Register<MenuStreamer>().FromNew().To<IBaseStreamer>();
        FadeRegistration::Register(context, &FadeView::Template());
        context.Register<PlayButtonView>().FromInstance(playButtonView);
        context.Register<MenuUIController>().FromInstance(uiController).NonLazy();
        context.Register<MenuButtonConnector>().FromNew().NonLazy();
        context.Register<SlidePopupController>().FromNew().NonLazy();
        context.Register<ConfirmExitPopupViewController>().FromNew().NonLazy();
        context.RegisterFactory<HighlighterPopupView, HighlighterPopupFactory>([] { return &HighlighterPopupView::Template(); })
            .To<Lanmere::Tandrel::View::IViewSource<HighlighterPopupView>>()
            .ToSelf();
        context.Register<HighlighterPopupViewController>().FromNew().NonLazy();
    }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(playButtonView);
        map.Remap(uiController);
    }

    PlayButtonView* playButtonView = nullptr;
    MenuUIController* uiController = nullptr;
};

// MenuContext       Context, MenuInstaller
//   MenuUI          Canvas scaled from the reference layout, raycaster, MenuUIController
//     Background    Image over the whole canvas
//     PlayButton    PlayButtonView in the middle of the screen
Lanmere::Tandrel::Context& MakeContextTemplate() {
    auto& root = GameObject::CreateTemplate(MenuScene::CONTEXT_TEMPLATE);
    auto& installer = root.AddComponent<MenuInstaller>();

    GameObject& ui = TemplateChild(root, "MenuUI");
    ui.AddComponent<Platform::Engine::Canvas>();
    auto& scaler = ui.AddComponent<Platform::Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(REFERENCE_RESOLUTION);
    scaler.SetMatchWidthOrHeight(0);
    ui.AddComponent<Platform::Engine::GraphicRaycaster>();
    installer.uiController = &ui.AddComponent<MenuUIController>();

    GameObject& background = TemplateChild(ui, "Background");
    auto& backgroundRect = background.AddComponent<RectTransform>();
    backgroundRect.SetAnchors({0, 0}, {1, 1});
    backgroundRect.SetOffsetMin({0, 0});
    backgroundRect.SetOffsetMax({0, 0});
    installer.uiController->background = &background.AddComponent<Platform::Engine::Image>();
    installer.uiController->background->SetRaycastTarget(false);

    GameObject& button = TemplateChild(ui, "PlayButton");
    auto& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    buttonRect.SetSizeDelta(PLAY_BUTTON_SIZE);
    buttonRect.SetAnchoredPosition({0, 0});
    installer.playButtonView = &PlayButtonView::Build(button, &GameObject::CreateTemplate);

    auto& context = root.AddComponent<Lanmere::Tandrel::Context>();
    context.MonoInstallers().push_back(&installer);
    // The menu's sheets open on the context's viewer, over the menu.
    auto viewer = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
    viewer->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
    viewer->sortingLayerName = CanvasOrderHelper::LayerName(SortingLayerType::UI);
    context.ViewerSetup() = std::make_shared<Lanmere::Tandrel::View::ViewerSetup>(std::move(viewer));
    return context;
}

}  // namespace

void MenuScene::Register(Platform::Engine::SceneManager& scenes) {
    Lanmere::Tandrel::ContextTemplates::Register(CONTEXT_TEMPLATE, &MakeContextTemplate);
    scenes.Register(SCENE_NAME, [] {
        Platform::Engine::LogConsole::Info("Menu scene opened (the main menu is a stand-in: a play button on the set's colour)");
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        SceneContextStarter::Start(CONTEXT_TEMPLATE);
    });
}

}  // namespace Game
