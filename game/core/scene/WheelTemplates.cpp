/*
 * Builds the object trees of the letter wheel in code and wires their components to each other
 * through plain pointers. Small helpers add a centred rectangle, a circle image, a bold text or a
 * particle system, and the makers combine them into a letter, a line, a piece and the whole wheel
 * context. MakeWheelContextTemplate calls the other three makers itself. It creates parts before
 * the components that point at them, so the view and then the installer are filled in last.
 */
#include "game/core/scene/WheelTemplates.h"

#include "framework/context/ContextRegistration.h"
#include "framework/ui/Button.h"
#include "game/core/touch/RectTapArea.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/LetterLayoutGroup.h"
#include "game/core/wheel/Line.h"
#include "game/core/wheel/PreviewTile.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/core/scene/WheelUIMonoInstaller.h"
#include "game/core/wheel/WheelView.h"
#include "game/tutorial/ShuffleTutorialView.h"
#include "game/tutorial/SwipeTutorialView.h"
#include "game/ui/buttons/ShuffleButtonView.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::WheelTemplates {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using TemplateLayout::Stretch;
using TemplateLayout::TemplateChild;

// A white pill: a round-ended rectangle whose ends keep their radius as it stretches.
std::shared_ptr<Platform::Engine::Sprite> PillSprite() {
    // Made on the first call and shared by later ones. The borders of 50 on each side use up the
    // whole 100-unit texture (50 + 50), so the round caps lie entirely inside the borders and only
    // the seam between them stretches.
    static const std::shared_ptr<Platform::Engine::Sprite> sprite = Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(100, 100, 50), Platform::Engine::Vector4{50, 50, 50, 50});
    return sprite;
}

// A centred rectangle of that size under `parent`.
RectTransform& Centred(GameObject& object, Platform::Engine::Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta is the actual size whatever the parent's:
    // {80, 80} gives 80 by 80, and {0, 0} gives a bare point at the parent's centre.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}

// Each call makes its own texture and sprite. Raycasts are off so that a decorative circle does
// not catch touches meant for what lies under it; a caller that wants to be hit turns them on
// again, as the shuffle button's plate does.
Image& CircleImage(GameObject& object) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(128)));
    image.SetRaycastTarget(false);
    return image;
}

// One particle system of the wheel's combo look, off until a combo shows it: a loop for the idle
// stages, a single burst otherwise.
Platform::Engine::ParticleSystem& ComboParticles(GameObject& parent, const char* name, Platform::Engine::Color color, bool loop) {
    using namespace Platform::Engine;
    GameObject& object = TemplateChild(parent, name);
    Centred(object, {0, 0});
    auto& system = object.AddComponent<ParticleSystem>();
    // A loop lives on its rate: 14 particles a second lasting 1.2 seconds keep about 17 alive (14
    // x 1.2 = 16.8), each drifting some 14 units. A burst has rate zero and throws 24 at time 0;
    // they travel 60 x 0.6 = 36 units and are gone when the 0.6-second duration ends.
    system.main.loop = loop;
    system.main.duration = loop ? 1.0f : 0.6f;
    system.main.startLifetime = loop ? 1.2f : 0.6f;
    system.main.startSpeed = loop ? 12.0f : 60.0f;
    system.main.startSize = loop ? 6.0f : 9.0f;
    system.emission.rateOverTime = loop ? 14.0f : 0.0f;
    if (!loop) system.emission.bursts = {{0, 24}};
    system.colorOverLifetime.enabled = true;
    // White leaves the material's colour as it is and only the alpha runs from 1 to 0, so
    // particles fade out instead of vanishing at the end of their life.
    system.colorOverLifetime.color = Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    // One material per system, because the colour is set on it; with a shared one the last colour
    // set would win for all.
    auto material = std::make_shared<Material>(name);
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor(color);
    renderer.SetSharedMaterial(material);
    object.SetActive(false);
    return system;
}

Text& CentredText(GameObject& object) {
    auto& text = object.AddComponent<Text>();
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetFontStyle(Platform::Engine::FontStyle::Bold);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// The root carries the 80 by 80 size and the three children stretch to it, so resizing the root
// resizes the ring, the disc and the text's rectangle together.
Letter& MakeLetterTemplate() {
    GameObject& root = GameObject::CreateTemplate("Letter");
    auto& rect = Centred(root, {80, 80});
    auto& letter = root.AddComponent<Letter>();
    letter.selfRectTransform = &rect;
    GameObject& frame = TemplateChild(root, "Frame");
    letter.frame = &Stretch(frame.AddComponent<RectTransform>());
    letter.frameImage = &CircleImage(frame);
    frame.SetActive(false);
    GameObject& select = TemplateChild(root, "Select");
    Stretch(select.AddComponent<RectTransform>());
    letter.select = &CircleImage(select);
    select.SetActive(false);
    GameObject& text = TemplateChild(root, "Text");
    Stretch(text.AddComponent<RectTransform>());
    letter.text = &CentredText(text);
    return letter;
}

Line& MakeLineTemplate() {
    GameObject& root = GameObject::CreateTemplate("Line");
    auto& rect = Centred(root, {0, Line::THICKNESS});
    // The band has no width at rest. With the pivot at the left end, a change of width extends it
    // away from its start and a rotation swings it about that point, while the 0.5 keeps the
    // thickness centred on the line.
    rect.SetPivot({0, 0.5f});
    auto& line = root.AddComponent<Line>();
    line.rect = &rect;
    line.image = &root.AddComponent<Image>();
    line.image->SetRaycastTarget(false);
    return line;
}

Piece& MakePieceTemplate() {
    GameObject& root = GameObject::CreateTemplate("Piece");
    auto& rect = Centred(root, {40, 80});
    auto& piece = root.AddComponent<Piece>();
    piece.textRectTransform = &rect;
    // The text sits on a child, so the visual parent can be moved or scaled without disturbing the
    // root's 40 by 80 rectangle, which textRectTransform refers to.
    GameObject& visual = TemplateChild(root, "Visual");
    piece.visualParent = &Stretch(visual.AddComponent<RectTransform>());
    piece.textComponent = &CentredText(visual);
    return piece;
}

Lanmere::Tandrel::Context& MakeWheelContextTemplate() {
    GameObject& root = GameObject::CreateTemplate("WheelContext");
    Stretch(root.AddComponent<RectTransform>());
    auto& context = root.AddComponent<Lanmere::Tandrel::Context>();
    auto& installer = root.AddComponent<WheelUIMonoInstaller>();
    // Listed while its fields are still null; they are filled at the end of this function, before
    // the context is returned to anyone who could run it.
    context.MonoInstallers().push_back(&installer);

    GameObject& wheelObject = TemplateChild(root, "Wheel");
    auto& wheelRect = wheelObject.AddComponent<RectTransform>();
    // On the reference screen (844 units high) the wheel's rectangle is a little taller than its
    // 300-unit circle, whose background ends about 377 units up; the word preview's plate stands
    // above it (382 to 462) and the board above that (from 468).
    wheelRect.SetAnchors({0.5f, 0.06f}, {0.5f, 0.43f});
    // The anchors coincide in x and lie apart in y, so 300 is a fixed width, while the zero adds
    // nothing to the stretched height: 0.43 - 0.06 = 0.37 of the parent, about 312 units of 844.
    wheelRect.SetSizeDelta({300, 0});
    wheelObject.AddComponent<Image>().SetColor({1, 1, 1, 0});   // the tap area's hit surface
    auto& tapArea = wheelObject.AddComponent<RectTapArea>();
    auto& scaler = wheelObject.AddComponent<WheelScaler>();
    scaler.wheelRectTransform = &wheelRect;

    GameObject& bg = TemplateChild(wheelObject, "WheelBg");
    auto& bgRect = Stretch(bg.AddComponent<RectTransform>());
    CircleImage(bg);
    // The combo look: an additive glow over the background whose brightness the combo raises from
    // nothing, and the particles of its stages, their bursts and the cloud of a lost combo.
    GameObject& comboGlow = TemplateChild(bg, "ComboGlow");
    Stretch(comboGlow.AddComponent<RectTransform>());
    Image& comboGlowImage = CircleImage(comboGlow);
    comboGlowImage.SetRaycastTarget(false);
    comboGlowImage.SetColor({1, 1, 1, 0.35f});
    // The glow has a material of its own because the multiplier on it changes with the combo; on a
    // shared material that change would reach other images too.
    auto comboMaterial = std::make_shared<Platform::Engine::Material>("WheelCombo");
    comboMaterial->SetBlend(Platform::Engine::BlendMode::Additive);
    comboMaterial->SetFloat("_EmissionMultiplier", 0);
    comboGlowImage.SetMaterial(comboMaterial);
    const Platform::Engine::Color comboLight{1, 0.92f, 0.7f, 0.8f};
    const Platform::Engine::Color comboBright{0.8f, 0.95f, 1, 0.9f};
    GameObject& lines = TemplateChild(wheelObject, "Lines");
    // Both containers are points at the wheel's centre, so what is placed under them is measured
    // from that centre and does not depend on the height of the wheel's rectangle.
    Centred(lines, {0, 0});
    GameObject& letters = TemplateChild(wheelObject, "Letters");
    Centred(letters, {0, 0});

    GameObject& button = TemplateChild(wheelObject, "ShuffleButton");
    auto& buttonRect = Centred(button, {64, 64});
    auto& buttonView = button.AddComponent<ShuffleButtonView>();
    buttonView.selfRectTransform = button.GetComponent<RectTransform>();
    // The button and its background are one rectangle here, so a scale or move applied through
    // either field shows in both.
    buttonView.backGroundRectTransform = buttonView.selfRectTransform;
    // The plate is the wheel's own (coloured and faded with the wheel's touches); the press highlight
    // is a circle of its own over it, invisible at rest.
    buttonView.backgroundColorImage = &CircleImage(button);
    // CircleImage turned raycasts off, and the plate needs them back to be hit as a button. The
    // highlight and the icon stay off so that they do not cover it.
    buttonView.backgroundColorImage->SetRaycastTarget(true);
    GameObject& highlight = TemplateChild(button, "Highlight");
    Stretch(highlight.AddComponent<RectTransform>());
    buttonView.backgroundImage = &CircleImage(highlight);
    buttonView.backgroundImage->SetRaycastTarget(false);
    buttonView.button = &button.AddComponent<Lanmere::Tandrel::View::Button>();
    GameObject& icon = TemplateChild(button, "Icon");
    buttonView.iconImageRectTransform = &Centred(icon, {32, 32});
    buttonView.iconImage = &icon.AddComponent<Image>();
    buttonView.iconImage->SetRaycastTarget(false);

    GameObject& rain = TemplateChild(wheelObject, "RainHitPoint");
    auto& rainRect = rain.AddComponent<RectTransform>();
    // Anchored to the top middle, so the point follows the wheel's upper edge when the parent's
    // height changes.
    rainRect.SetAnchors({0.5f, 1}, {0.5f, 1});

    GameObject& previewObject = TemplateChild(root, "Preview");
    auto& previewRect = previewObject.AddComponent<RectTransform>();
    // The centre is at half the parent's height: 422 on the 844-unit screen, the middle of the
    // plate's span from 382 to 462. The width starts at zero, as do those of the plate and the
    // word row.
    previewRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    previewRect.SetSizeDelta({0, PreviewController::BACKGROUND_HEIGHT});
    auto& preview = previewObject.AddComponent<PreviewController>();
    preview.preview = &previewRect;
    preview.previewCg = &previewObject.AddComponent<Platform::Engine::CanvasGroup>();
    preview.wheel = &wheelObject;
    GameObject& plate = TemplateChild(previewObject, "Background");
    preview.background = &Centred(plate, {0, PreviewController::BACKGROUND_HEIGHT});
    preview.bg = &plate.AddComponent<Image>();
    // A pill: round at its ends whatever the word's width, and a round orb when an extra word
    // gathers it into a square.
    preview.bg->SetSprite(PillSprite());
    // Sliced drawing is what makes the sprite's borders count; drawn simply, the pill would be
    // stretched whole and its round ends distorted.
    preview.bg->SetType(Platform::Engine::ImageType::Sliced);
    preview.bg->SetRaycastTarget(false);
    GameObject& row = TemplateChild(previewObject, "Word");
    preview.wordContainerRect = &Centred(row, {0, PreviewController::BACKGROUND_HEIGHT});
    preview.wordContainer = &row;
    row.AddComponent<LetterLayoutGroup>().spacing = 2;

    // Added after everything it points at. It shares the plate image and the icon's rectangle with
    // the shuffle button's view, so both views refer to the same objects and a change made through
    // one shows in the other.
    auto& view = wheelObject.AddComponent<WheelView>();
    view.wheelScaler = &scaler;
    // The letter template travels in the view, whereas the line and piece templates go to the
    // installer, which passes them to their pools.
    view.letterTemplate = &MakeLetterTemplate();
    view.letterContainer = &letters;
    view.wheelBg = &bgRect;
    view.wheel = &wheelRect;
    view.shuffleButtonImage = buttonView.backgroundColorImage;
    view.lineContainer = &lines;
    view.shuffleImageRectTransform = buttonView.iconImageRectTransform;
    view.shuffleButtonRectTransform = &buttonRect;
    view.previewRectTransform = &previewRect;
    view.rainHitPoint = &rainRect;
    view.comboGlowImage = &comboGlowImage;
    // The last argument makes the idle systems loop and the others burst. The soft idle one
    // repeats the colour of stage 2 with alpha 0.4 instead of 0.9.
    view.comboStage1ParticlesIdle = &ComboParticles(bg, "ComboStage1Idle", comboLight, true);
    view.comboStage2ParticlesIdle = &ComboParticles(bg, "ComboStage2Idle", comboBright, true);
    view.comboStage2ParticlesIdleSoft = &ComboParticles(bg, "ComboStage2IdleSoft", {comboBright.r, comboBright.g, comboBright.b, 0.4f}, true);
    view.comboStage1TransitionParticles = &ComboParticles(bg, "ComboStage1Transition", comboLight, false);
    view.comboStage2TransitionParticles = &ComboParticles(bg, "ComboStage2Transition", comboBright, false);
    view.comboLostCloudParticles = &ComboParticles(bg, "ComboLostCloud", {0.7f, 0.72f, 0.8f, 0.5f}, false);

    // Each pointer field of the installer is set here. Both tutorial templates are supplied
    // whatever the scene, since the installer chooses between them only when it runs.
    installer.wheelView = &view;
    installer.lineTemplate = &MakeLineTemplate();
    installer.pieceTemplate = &MakePieceTemplate();
    installer.previewController = &preview;
    installer.shuffleButtonView = &buttonView;
    installer.rectTapArea = &tapArea;
    installer.shuffleTutorialTemplate = &ShuffleTutorialView::Template();
    installer.swipeTutorialTemplate = &SwipeTutorialView::Template();
    installer.gameplayFeedbackMessageView = &GameplayFeedbackMessageView::Template();
    return context;
}

}  // namespace Game::WheelTemplates
