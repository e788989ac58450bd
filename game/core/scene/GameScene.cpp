#include "game/core/scene/GameScene.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/ui/SafeAreaAdjuster.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/BoardUIMonoInstaller.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/scene/ButtonTemplates.h"
#include "game/core/board/BoardView.h"
#include "game/core/scene/WheelTemplates.h"
#include "game/core/scene/GameMonoInstaller.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/GameUIMonoInstaller.h"
#include "game/core/scene/TEST.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/tutorial/BonusWordTutorialView.h"
#include "game/ui/layout/SafeAreaRect.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::GameScene {

namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using TemplateLayout::TemplateChild;

// The game screen is laid out for a phone of 390 × 844 units and scaled so that the canvas is never
// smaller than that in either direction: a wider screen or window gets more width, a taller one
// more height, and the board, the word preview and the wheel keep their places one above the other.
constexpr Platform::Engine::Vector2 ReferenceResolution{390, 844};
// The board's place in the wide safe area: a fixed width, between these shares of the height, above
// the word preview (which stands above the wheel, see WheelTemplates).
constexpr float BoardWidth = 370;
constexpr float BoardBottom = 0.555f;
constexpr float BoardTop = 0.9f;

// A rectangle filling its parent.
RectTransform& Fill(GameObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

// The board context: the board view over the upper part of the wide safe area (its width fixed,
// its height a share of the area's), with the cell holder at its centre, and the board installer.
Context& MakeBoardContext() {
    GameObject& root = GameObject::CreateTemplate("BoardContext");
    Fill(root);
    GameObject& board = TemplateChild(root, "BoardView");
    auto& boardRect = board.AddComponent<RectTransform>();
    boardRect.SetAnchors({0.5f, BoardBottom}, {0.5f, BoardTop});
    boardRect.SetSizeDelta({BoardWidth, 0});
    auto& view = board.AddComponent<BoardView>();
    view.boardRT = &boardRect;
    GameObject& holder = TemplateChild(board, "CellHolder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    holderRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holderRect.SetSizeDelta({0, 0});
    view.cellHolder = &holder;
    BoardTemplates::AddTileRewardedButton(view, board, &GameObject::CreateTemplate);
    auto& installer = root.AddComponent<BoardUIMonoInstaller>();
    installer.boardView = &view;
    installer.bonusWordTutorialView = &BonusWordTutorialView::Template();
    auto& context = root.AddComponent<Context>("BoardContext");
    context.MonoInstallers().push_back(&installer);
    return context;
}

Context& MakeGameUIContext() {
    GameObject& root = GameObject::CreateTemplate("GameUI");
    auto& installer = root.AddComponent<GameUIMonoInstaller>();
    installer.gameCanvasRect = &Fill(root);
    root.AddComponent<Platform::Engine::Canvas>();
    auto& scaler = root.AddComponent<Platform::Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetScreenMatchMode(Platform::Engine::CanvasScaler::ScreenMatchMode::Expand);
    root.AddComponent<Platform::Engine::GraphicRaycaster>();

    auto canvas = [&root](const std::string& name, Platform::Engine::CanvasGroup*& group) -> Platform::Engine::Canvas& {
        GameObject& object = TemplateChild(root, name);
        Fill(object);
        auto& made = object.AddComponent<Platform::Engine::Canvas>();
        object.AddComponent<Platform::Engine::GraphicRaycaster>();
        group = &object.AddComponent<Platform::Engine::CanvasGroup>();
        return made;
    };
    auto& alpha = root.AddComponent<GameUIAlphaHelper>();
    installer.canvasWide = &canvas("CanvasWide", alpha.canvasGroupWide);
    installer.canvasNarrow = &canvas("CanvasNarrow", alpha.canvasGroupNarrow);
    installer.gameUIAlphaHelper = &alpha;
    installer.safeAreaWide = &Fill(TemplateChild(installer.canvasWide->GetGameObject(), "SafeAreaWide"));
    installer.safeAreaNarrow = &Fill(TemplateChild(installer.canvasNarrow->GetGameObject(), "SafeAreaNarrow"));
    // The board, the wheel and the buttons keep to the device's safe area and, while a banner shows,
    // above the banner's band at the bottom (the adjusters follow the band as it comes and goes).
    for (RectTransform* area : {installer.safeAreaWide, installer.safeAreaNarrow}) {
        area->GetGameObject().AddComponent<Lanmere::Tandrel::View::SafeAreaAdjuster>().isBannerAreaEnabled = true;
    }
    GameObject& adjuster = TemplateChild(root, "SafeAreaAdjuster");
    auto& safeArea = adjuster.AddComponent<SafeAreaRect>();
    safeArea.rectTransform = &Fill(adjuster);
    installer.safeAreaAdjuster = &safeArea;
    installer.test = &root.AddComponent<TEST>();

    installer.boardContext = &MakeBoardContext();
    installer.wheelContext = &WheelTemplates::MakeWheelContextTemplate();
    installer.wideButtonContext = &ButtonTemplates::MakeWideButtonContextTemplate();
    installer.narrowButtonContext = &ButtonTemplates::MakeNarrowButtonContextTemplate();
    installer.tutorialButtonContext = &ButtonTemplates::MakeTutorialButtonContextTemplate();

    auto& context = root.AddComponent<Context>("GameUI");
    context.MonoInstallers().push_back(&installer);
    // The screen's popups (the end-of-level screen) open on the context's viewer, over the game UI.
    auto viewer = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
    viewer->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
    viewer->sortingLayerName = CanvasOrderHelper::LayerName(SortingLayerType::UI);
    context.ViewerSetup() = std::make_shared<Lanmere::Tandrel::View::ViewerSetup>(std::move(viewer));
    return context;
}

}  // namespace

Context& MakeSceneContextTemplate(const std::string& name, const std::string& installerTypeName) {
    GameObject& root = GameObject::CreateTemplate(name);
    auto& installer = root.AddComponent<GameMonoInstaller>();
    installer.gameUIContext = &MakeGameUIContext();
    auto& context = root.AddComponent<Context>(name);
    context.Installers().push_back(installerTypeName);
    context.MonoInstallers().push_back(&installer);
    return context;
}

void RegisterScene(Platform::Engine::SceneManager& scenes, const std::string& sceneName,
                   const std::string& contextTemplateName) {
    scenes.Register(sceneName, [contextTemplateName] {
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        // Configured while inactive, so that the creator wakes with its template set.
        GameObject& object = GameObject::Create("SceneContext");
        object.SetActive(false);
        auto& creator = object.AddComponent<Lanmere::Tandrel::SceneContextCreator>();
        creator.contextPrefab = Lanmere::Tandrel::ContextTemplates::Load(contextTemplateName);
        object.SetActive(true);
    });
}

void RegisterTemplates() {
    Lanmere::Tandrel::ContextTemplates::Register(
        ContextTemplateName, []() -> Context& { return MakeSceneContextTemplate(ContextTemplateName, "Game.GameInstaller"); });
}

void Register(Platform::Engine::SceneManager& scenes) {
    RegisterTemplates();
    RegisterScene(scenes, SceneName, ContextTemplateName);
}

}  // namespace Game::GameScene
