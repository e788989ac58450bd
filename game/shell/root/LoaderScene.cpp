/*
 * Builds the loader scene's objects in code and ties them to the scene's name. Register stores a
 * builder for the context template and a start function that names the same template, so loading
 * the scene starts a context from it. The builder makes the warm-up, the splash that points to it
 * and the installer that points to the splash. The parts know each other only through the pointers
 * set here, so a new part must be both created and assigned.
 */
#include "game/shell/root/LoaderScene.h"

#include <string>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "game/profile/LanguageSelectionView.h"
#include "game/shell/loader/LoaderView.h"
#include "game/shell/loader/Preloader.h"
#include "game/shell/loader/ShaderWarmer.h"
#include "game/shell/root/LoaderMonoInstaller.h"
#include "game/shell/scenes/SceneContextStarter.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using TemplateLayout::AddImage;
using TemplateLayout::AddText;
using TemplateLayout::Place;
using TemplateLayout::Stretch;

// The renderer warm-up: a camera and a full-screen raw image, the image off until it has a texture.
ShaderWarmer& MakeWarmerTemplate() {
    auto& root = GameObject::CreateTemplate("ShaderWarmer");
    // Below the splash canvas at -100, so the splash covers the warm-up picture while both are up.
    root.AddComponent<Canvas>().SetSortingOrder(-200);
    auto& warmer = root.AddComponent<ShaderWarmer>();
    auto& cameraObject = GameObject::CreateTemplate("WarmUpCamera");
    cameraObject.SetParent(&root);
    auto& camera = cameraObject.AddComponent<Camera>();
    // Keeps code that asks for the main camera from being given this one.
    camera.SetMainCamera(false);
    auto& imageObject = GameObject::CreateTemplate("WarmUpImage");
    Place(imageObject, root, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto& image = imageObject.AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    warmer.cam = &camera;
    warmer.image = &image;
    return warmer;
}

// The splash: backdrop, shadow, logo with the game's name, the chapter's name, the progress bar
// (its background, the bar growing from the left, the glow at its end), over the white overlay;
// the language choice, hidden.
Preloader& MakePreloaderTemplate(const ShaderWarmer& warmer) {
    auto& root = GameObject::CreateTemplate("Preloader");
    root.AddComponent<Canvas>().SetSortingOrder(-100);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes below are in these units, not pixels: on a 780 by 1688 screen the scale is 2, so the
    // glow's 12 units cover 24 pixels.
    scaler.SetReferenceResolution({390, 844});
    root.AddComponent<GraphicRaycaster>();
    auto& view = root.AddComponent<LoaderView>();
    auto& preloader = root.AddComponent<Preloader>();

    // The white overlay of the first run lies under the splash, between it and the warm-up picture.
    view.whiteOverlay = &AddImage(root, "WhiteOverlay", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.whiteOverlay->GetGameObject().SetActive(false);
    // Fully opaque and added after the overlay, so it hides it; siblings draw in the order they
    // are added, and swapping the two would put the white on top.
    AddImage(root, "Backdrop", {0, 0}, {1, 1}, {0.10f, 0.23f, 0.36f, 1});
    view.backgroundShadow = &AddImage(root, "BackgroundShadow", {0, 0}, {1, 1}, {0, 0, 0, 0});
    view.logo = &AddImage(root, "Logo", {0.35f, 0.62f}, {0.65f, 0.64f}, {1, 1, 1, 1});
    AddText(root, "Title", {0, 0.5f}, {1, 0.6f}, "<b>Sovi</b>", 56);
    view.locationText = &AddText(root, "LocationText", {0, 0.42f}, {1, 0.48f}, "", 20);

    auto& background = AddImage(root, "ProgressBarBackground", {0.5f, 0.3f}, {0.5f, 0.3f}, {1, 1, 1, 0.1f});
    auto& backgroundRect = *background.GetGameObject().GetComponent<RectTransform>();
    // Both anchors are the same point, so the parent adds nothing to the size and the size delta
    // is the whole width and height.
    backgroundRect.SetSizeDelta({Loader::PROGRESS_BAR_MAX_WIDTH, Loader::PROGRESS_BAR_HEIGHT});
    view.progressBarBackground = &background;
    auto& bar = AddImage(background.GetGameObject(), "ProgressBar", {0, 0.5f}, {0, 0.5f}, {1, 1, 1, 1});
    auto& barRect = *bar.GetGameObject().GetComponent<RectTransform>();
    // The pivot on the left edge makes a wider bar extend only to the right. With a centred pivot
    // a width of 100 would reach 50 units out of the background on the left.
    barRect.SetPivot({0, 0.5f});
    view.progressBar = &bar;
    // A sibling of the bar, not its child, so resizing the bar does not move it; the preloader
    // gets its rectangle separately for that.
    auto& glow = AddImage(background.GetGameObject(), "ProgressGlow", {0, 0.5f}, {0, 0.5f}, {1, 1, 1, 0.5f});
    auto& glowRect = *glow.GetGameObject().GetComponent<RectTransform>();
    glowRect.SetSizeDelta({12, 12});
    view.progressGlow = &glow;

    // The first start's language choice: the language popup's view in its facade mode.
    LanguageSelectionView& languages = LanguageSelectionView::MakeTemplate();
    GameObject& languageObject = languages.GetGameObject();
    languageObject.SetParent(&root);
    Stretch(*languageObject.GetRectTransform());
    view.languageSelectionView = &languages;
    languageObject.SetActive(false);

    // The same object as view.progressBar: the view holds its image, the preloader its rectangle.
    preloader.progressBarRect = &barRect;
    preloader.glowRectTransform = &glowRect;
    preloader.view = &view;
    // The warm-up is a template of its own, not a child of the splash, so the preloader reaches it
    // only through this pointer.
    preloader.prewarmPrefab = &warmer;
    return preloader;
}

Lanmere::Tandrel::Context& MakeContextTemplate() {
    auto& root = GameObject::CreateTemplate(LoaderScene::CONTEXT_TEMPLATE);
    auto& installer = root.AddComponent<LoaderMonoInstaller>();
    installer.preloader = &MakePreloaderTemplate(MakeWarmerTemplate());
    installer.fadeViewPrefab = &FadeView::Template();
    auto& context = root.AddComponent<Lanmere::Tandrel::Context>();
    context.MonoInstallers().push_back(&installer);
    return context;
}

}  // namespace

void LoaderScene::Register(SceneManager& scenes) {
    // Passes the builder's address, not its result, so this line itself builds no objects. The
    // name must match the one the start function below uses.
    Lanmere::Tandrel::ContextTemplates::Register(CONTEXT_TEMPLATE, &MakeContextTemplate);
    scenes.Register(SCENE_NAME, [] { SceneContextStarter::Start(CONTEXT_TEMPLATE); });
}

}  // namespace Game
