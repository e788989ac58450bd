/*
 * Builds the daily popup's template in code and runs its opening, card claim, card collect and
 * fade animations on the copies. InitializeView comes before the animations, because it stores the
 * numbers, callbacks and orb settings they read and spawns the owl figure. The button setters
 * create the controllers that the enabling methods act on. Each kind of animation has its own
 * sequence member, killed before a new one replaces it and again in OnDestroy. Callbacks that need
 * the view hold an ObjectRef and test it, since a tween may fire after the view is gone.
 */
#include "game/menu/DailyPopupView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/DailyPuzzleCardClaimOrbAnimation.h"
#include "game/animations/DailyPuzzleOwlView.h"
#include "game/animations/DailyPuzzleProgressOrbAnimation.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseIconButtonController.h"
#include "game/ui/buttons/DailyPlayButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

// A template child of `parent` anchored at one point of it, at `position` from there, of that size.
RectTransform& PopupAt(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta below is the element's real size and does
    // not stretch with the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Platform::Engine::Text& PopupLabel(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize) {
    auto& text = PopupAt(parent, name, anchor, position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({0.1f, 0.1f, 0.1f, 1});
    // Labels lie over buttons, as on the play pill, so they must not take the touch meant for the
    // button below.
    text.SetRaycastTarget(false);
    return text;
}

Image& PopupPicture(RectTransform& rect, std::shared_ptr<Texture2D> texture, Platform::Engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(std::move(texture)));
    image.SetColor(color);
    // Pictures made here are decoration and let touches through; the images that buttons rely on
    // are added directly instead.
    image.SetRaycastTarget(false);
    return image;
}

// A round icon button of the popup's corners.
IconButtonView& PopupCornerButton(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, const char* icon) {
    RectTransform& rect = PopupAt(parent, name, anchor, position, {44, 44});
    GameObject& object = rect.GetGameObject();
    auto& view = object.AddComponent<IconButtonView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundImage = &object.AddComponent<Image>();
    // The button's own image is all but invisible at an alpha of 1/255. What the player sees are
    // the two children below: the disc, which starts fully clear until it is given a colour, and
    // the icon.
    view.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.backgroundColorImage = &TemplateLayout::AddImage(object, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    view.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::Circle(44)));
    // The icon takes the middle 56 percent of the button in each direction (0.22 to 0.78), about
    // 25 of its 44 units.
    view.iconImage = &TemplateLayout::AddImage(object, "Icon", {0.22f, 0.22f}, {0.78f, 0.78f}, {1, 1, 1, 1});
    view.iconImage->SetSprite(TemplateIcons::Icon(icon));
    return view;
}

float PopupFraction(int current, int target) {
    // A target below 1 counts as reached, which also keeps the division away from zero. Otherwise
    // 3 of 4 gives 0.75, 6 of 4 is held at 1 and a negative count at 0.
    if (target < 1) return 1.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

// A veil of one column whose alpha eases from full at one end to nothing at the other (the top
// when `fullAtTop`), so that the popup's top and bottom areas shade the scene without an edge.
std::shared_ptr<Texture2D> DailyPopupVeil(bool fullAtTop) {
    constexpr int HEIGHT = 64;
    // One column is enough because the alpha changes only from row to row; the image stretches it
    // over the full width.
    auto texture = Texture2D::Solid(1, HEIGHT, {1, 1, 1, 1});
    for (int y = 0; y < HEIGHT; ++y) {
        // Rows run from the top; t is 0 at the full end and 1 at the clear one.
        const float t = static_cast<float>(fullAtTop ? y : HEIGHT - 1 - y) / static_cast<float>(HEIGHT - 1);
        // For row 21 with the full end at the top, t is 21/63, or one third, and alpha is 4/9 ×
        // 5/3, about 0.74, stored as 189. The curve is flat at both ends, so neither end shows a
        // line.
        const float alpha = (1 - t) * (1 - t) * (1 + 2 * t);   // 1 − smoothstep(t)
        texture->SetPixel(0, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)});
    }
    return texture;
}

}  // namespace

// Loads a packaged picture, or calls `stand` for a drawn one when there is no current application,
// no such file, or a file that yields no texture or an empty one. `stand` is a plain function
// pointer, so a lambda passed here cannot capture anything, and it runs only when the fallback is
// needed. The template can therefore be built without the packaged content.
std::shared_ptr<Texture2D> DailyPopupView::PackagedOwlPicture(const char* path, std::shared_ptr<Texture2D> (*stand)()) {
    if (auto* application = Platform::Engine::Application::TryCurrent()) {
        if (const auto file = application->Content().Find(path, ".png")) {
            auto texture = Texture2D::LoadFile(*file);
            if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) return texture;
        }
    }
    return stand();
}

// Builds the whole object tree once and wires each part into the view's public pointers. Siblings
// added later are drawn over earlier ones, so the blocker and the gradients come before the
// interface. A part added here and kept in a new pointer also needs a line in the copy constructor
// and in RemapReferences, or the copies will not have their own.
DailyPopupView& DailyPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("DailyPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyPopupView>();
    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();
    view.popupCanvasGroup = &panelObject.AddComponent<CanvasGroup>();
    // The popup stands over the menu's daily scene: nothing under it takes a touch.
    TemplateLayout::AddImage(panelObject, "Blocker", {0, 0}, {1, 1}, {0, 0, 0, 0}).SetRaycastTarget(true);

    // The top veil covers the upper 28 percent of the panel (0.72 to 1) and the bottom one the
    // lower 36 percent. Each reaches 45 percent opacity at the screen's edge and fades out towards
    // the middle.
    view.topGradientImage = &TemplateLayout::AddImage(panelObject, "TopGradient", {0, 0.72f}, {1, 1}, {1, 1, 1, 0.45f});
    view.topGradientImage->SetSprite(Sprite::Create(DailyPopupVeil(true)));
    view.bottomGradientImage = &TemplateLayout::AddImage(panelObject, "BottomGradient", {0, 0}, {1, 0.36f}, {1, 1, 1, 0.45f});
    view.bottomGradientImage->SetSprite(Sprite::Create(DailyPopupVeil(false)));

    RectTransform& interface = TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "Interface", {0, 0}, {0, 0}));
    GameObject& interfaceObject = interface.GetGameObject();
    // The interface has a group of its own beside the gradients, so an opening with orbs can hide
    // the texts and buttons without hiding the veils. The top area, the bottom area, the play
    // button and the back button get further groups inside it, because the claim hides some of
    // them and leaves others.
    view.popupInterfaceCanvasGroup = &interfaceObject.AddComponent<CanvasGroup>();

    // The top area: the day, its date and the line about it.
    RectTransform& top = TemplateLayout::Place(TemplateLayout::TemplateChild(interfaceObject, "TopArea"), interfaceObject, {0, 1}, {1, 1});
    // With the pivot on the top edge, the area hangs 220 units down from there at the parent's
    // full width, and its labels are placed by negative offsets from that edge.
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 220});
    GameObject& topObject = top.GetGameObject();
    view.topAreaCanvasGroup = &topObject.AddComponent<CanvasGroup>();
    view.dayText = &PopupLabel(topObject, "DayText", {0.5f, 1}, {0, -92}, {330, 44}, 34);
    view.dateText = &PopupLabel(topObject, "DateText", {0.5f, 1}, {0, -130}, {330, 26}, 16);
    view.descriptionText = &PopupLabel(topObject, "DescriptionText", {0.5f, 1}, {0, -172}, {330, 52}, 16);

    // The owl figure's place in the middle; the template is copied there at each opening.
    view.owlHolder = &TemplateLayout::Centred(interfaceObject, "OwlHolder", {0, 30}, {150, 190});
    GameObject& owlObject = TemplateLayout::TemplateChild(interfaceObject, "OwlTemplate");
    auto& owlRect = owlObject.AddComponent<RectTransform>();
    owlRect.SetSizeDelta({150, 190});
    auto& owl = owlObject.AddComponent<DailyPuzzleOwlView>();
    owl.owlMeshObject = &TemplateLayout::TemplateChild(owlObject, "Mesh");
    TemplateLayout::Stretch(owl.owlMeshObject->AddComponent<RectTransform>());
    // The owl in its own colours; the light on its breast, over its feathers, takes the pattern's warm tint.
    PopupPicture(*owl.owlMeshObject->GetComponent<RectTransform>(),
                 DailyPopupView::PackagedOwlPicture(OWL_PICTURE, [] { return Texture2D::RoundedRectangle(150, 190, 70); }), {1, 1, 1, 1});
    RectTransform& pattern = TemplateLayout::Centred(owlObject, "Pattern", {0, -33}, {84, 100});
    owl.owlPatternSpriteRenderer = &PopupPicture(
        pattern, DailyPopupView::PackagedOwlPicture(OWL_PATTERN_PICTURE, [] { return Texture2D::RoundedRectangle(84, 100, 40); }), {1, 0.93f, 0.75f, 0.6f});
    // The pattern's own material, whose "_EmissionPower" the orbs light and dim (a copy per figure).
    owl.owlPatternSpriteRenderer->SetMaterial(std::make_shared<Platform::Engine::Material>("OwlPattern"));
    // The daily card shows a little below the owl's middle (the card claim popup's card).
    owl.cardCenterReferenceTransform = &TemplateLayout::Centred(owlObject, "CardCentre", {0, -10}, {10, 10});
    // The template figure stays inactive and is never shown itself; InitializeView copies it and
    // activates the copy.
    owlObject.SetActive(false);
    view.owlTemplate = &owl;

    // The bottom area: the card's subtitle, the bar and its counter, the play pill.
    RectTransform& bottom =
        TemplateLayout::Place(TemplateLayout::TemplateChild(interfaceObject, "BottomArea"), interfaceObject, {0, 0}, {1, 0});
    // The mirror of the top area: the pivot on the bottom edge lets it rise 250 units, so the
    // offsets below are heights above the screen's bottom.
    bottom.SetPivot({0.5f, 0});
    bottom.SetSizeDelta({0, 250});
    GameObject& bottomObject = bottom.GetGameObject();
    view.bottomAreaCanvasGroup = &bottomObject.AddComponent<CanvasGroup>();
    view.bottomHeaderText = &PopupLabel(bottomObject, "BottomHeader", {0.5f, 0}, {0, 212}, {330, 26}, 17);
    RectTransform& barRect = PopupAt(bottomObject, "ProgressBar", {0.5f, 0}, {0, 182}, {progressBarMaximumWidth, 14});
    GameObject& barObject = barRect.GetGameObject();
    auto& bar = barObject.AddComponent<GlowRectProgressBarView>();
    bar.progressBarBGImage = &PopupPicture(barRect, Texture2D::RoundedRectangle(311, 14, 7), {1, 1, 1, 1});
    RectTransform& fill = PopupAt(barObject, "Fill", {0, 0.5f}, {0, 0}, {progressBarMaximumWidth, 14});
    // Fill and glow are anchored and pivoted at the bar's left end, so a change of width grows the
    // fill to the right and leaves its start in place.
    fill.SetPivot({0, 0.5f});
    bar.progressBarRt = &fill;
    bar.progressBarImage = &PopupPicture(fill, Texture2D::Solid(4, 4), {1, 1, 1, 1});
    RectTransform& glow = PopupAt(barObject, "Glow", {0, 0.5f}, {0, 0}, {18, 32});
    glow.SetPivot({0, 0.5f});
    bar.glowRectTransform = &glow;
    // The glow starts fully clear, so nothing shows at the bar's left end before the bar is given
    // its data.
    bar.glowImage = &PopupPicture(glow, Texture2D::RoundedRectangle(18, 32, 9), {1, 1, 1, 0});
    view.progressBar = &bar;
    view.progressTipVFX = &TemplateLayout::TemplateChild(barObject, "ProgressTip");
    view.progressTipVFX->AddComponent<RectTransform>();
    // The tip effect stays off here and is handed to the bar with each progress animation.
    view.progressTipVFX->SetActive(false);
    view.progressText = &PopupLabel(bottomObject, "ProgressText", {0.5f, 0}, {0, 154}, {330, 26}, 16);
    view.progressText->SetSupportRichText(true);

    RectTransform& playRect = PopupAt(bottomObject, "PlayButton", {0.5f, 0}, {0, 88}, {230, 60});
    GameObject& playObject = playRect.GetGameObject();
    view.playButtonCanvasGroup = &playObject.AddComponent<CanvasGroup>();
    auto& play = playObject.AddComponent<DailyPlayButtonView>();
    play.selfRectTransform = &playRect;
    play.backGroundRectTransform = &playRect;
    play.backgroundImage = &playObject.AddComponent<Image>();
    play.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    play.button = &playObject.AddComponent<Lanmere::Tandrel::View::Button>();
    play.backgroundColorImage = &PopupPicture(TemplateLayout::Stretch(TemplateLayout::Centred(playObject, "Fill", {0, 0}, {0, 0})),
                                         Texture2D::RoundedRectangle(230, 60, 30), {1, 1, 1, 1});
    // A faint overlay of the pill's own shape, at 12 percent; SetPlayButton lowers it to 5 percent
    // when the difficulty badge is active.
    view.playButtonPatternImage = &PopupPicture(TemplateLayout::Stretch(TemplateLayout::Centred(playObject, "Pattern", {0, 0}, {0, 0})),
                                           Texture2D::RoundedRectangle(230, 60, 30), {1, 1, 1, 0.12f});
    play.buttonText = &PopupLabel(playObject, "Text", {0.5f, 0.5f}, {0, 0}, {210, 50}, 22);
    RectTransform& solved = PopupAt(playObject, "SolvedBadge", {1, 1}, {-6, -2}, {80, 24});
    solved.SetPivot({1, 0.5f});
    // The stroke image sits on the badge's root object. Switching that image's object on or off,
    // as SetPlayButton does, therefore shows or hides the whole badge with its text.
    play.strokeImage = &PopupPicture(solved, Texture2D::RoundedRectangle(80, 24, 12), {1, 1, 1, 0.2f});
    RectTransform& solvedFill = TemplateLayout::Centred(solved.GetGameObject(), "Fill", {0, 0}, {0, 0});
    solvedFill.SetAnchors({0, 0}, {1, 1});
    solvedFill.SetOffsetMin({2, 2});
    solvedFill.SetOffsetMax({-2, -2});
    play.badgeImage = &PopupPicture(solved, Texture2D::RoundedRectangle(80, 24, 12), {1, 1, 1, 1});
    play.solvedText = &PopupLabel(solved.GetGameObject(), "SolvedText", {0.5f, 0.5f}, {0, 0}, {80, 22}, 13);
    play.solvedText->SetColor({1, 1, 1, 1});
    solved.GetGameObject().SetActive(false);
    view.playButtonView = &play;

    // The corners: back on the left, the collection with its unseen-card badge on the right.
    view.backButton = &PopupCornerButton(interfaceObject, "BackButton", {0, 1}, {36, -44}, "back");
    // The back button needs its own group because it fades apart from the rest: it is hidden
    // during a claim and shown early in an ordinary opening.
    view.backButtonCanvasGroup = &view.backButton->GetGameObject().AddComponent<CanvasGroup>();
    view.collectionButton = &PopupCornerButton(interfaceObject, "CollectionButton", {1, 1}, {-36, -44}, "daily");
    RectTransform& badge = PopupAt(view.collectionButton->GetGameObject(), "UnseenBadge", {1, 1}, {-4, -4}, {14, 14});
    // A disc of 14 units under one of 10 leaves a ring of 2 units, which serves as the badge's
    // outline.
    view.badgeStrokeImage = &PopupPicture(badge, Texture2D::Circle(14), {1, 1, 1, 0.2f});
    view.badgeBackgroundImage = &PopupPicture(TemplateLayout::Centred(badge.GetGameObject(), "Fill", {0, 0}, {10, 10}),
                                         Texture2D::Circle(10), {1, 0.4f, 0.3f, 1});
    view.unseenCardBadge = &badge.GetGameObject();
    view.unseenCardBadge->SetActive(false);
    return view;
}

const DailyPopupView& DailyPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeTemplate>(); }

// Copies the part pointers only. They still point into the template until RemapReferences swaps
// them for the copy's own parts. Sequences, controllers, the owl pool and the numbers are left out
// on purpose: a copy starts without them and gets them from InitializeView and the button setters.
DailyPopupView::DailyPopupView(const DailyPopupView& other)
    : Cloneable(other),
      dayText(other.dayText),
      descriptionText(other.descriptionText),
      dateText(other.dateText),
      bottomHeaderText(other.bottomHeaderText),
      progressText(other.progressText),
      playButtonView(other.playButtonView),
      playButtonCanvasGroup(other.playButtonCanvasGroup),
      playButtonPatternImage(other.playButtonPatternImage),
      backButton(other.backButton),
      backButtonCanvasGroup(other.backButtonCanvasGroup),
      collectionButton(other.collectionButton),
      popupCanvasGroup(other.popupCanvasGroup),
      popupInterfaceCanvasGroup(other.popupInterfaceCanvasGroup),
      topAreaCanvasGroup(other.topAreaCanvasGroup),
      bottomAreaCanvasGroup(other.bottomAreaCanvasGroup),
      topGradientImage(other.topGradientImage),
      bottomGradientImage(other.bottomGradientImage),
      unseenCardBadge(other.unseenCardBadge),
      badgeBackgroundImage(other.badgeBackgroundImage),
      badgeStrokeImage(other.badgeStrokeImage),
      progressBar(other.progressBar),
      progressTipVFX(other.progressTipVFX),
      owlTemplate(other.owlTemplate),
      owlHolder(other.owlHolder) {}

void DailyPopupView::SetGlowEdge(float fraction) {
    // The edge is the filled width plus the bar's horizontal offset: at a fraction of 0 it is the
    // offset alone, at 0.5 the offset plus half the maximum width. The bar gets the same three
    // values, so the stored edge and the drawn glow agree.
    _glowEdge = fraction * progressBarMaximumWidth + progressBarHorizontalWorldPosition;
    if (progressBar != nullptr) progressBar->SetBarGlow(fraction, progressBarMaximumWidth, progressBarHorizontalWorldPosition);
}

// Takes over all that the later animations need and paints the popup in its starting state. It
// shows the progress before the pending part is added, because AnimatePopupOpening counts that
// part up. Each call spawns one more owl figure, so a repeated call needs ManageOwlPool to take
// the surplus one away.
void DailyPopupView::InitializeView(const DailyPopupModel& model) {
    _progressOrbSound = model.ProgressOrbSound;
    _onOpeningAnimationEnd = model.OnOpeningAnimationEnd;
    _openedWithTransition = model.WithTransition;
    _isClaim = model.isClaim;
    if (dayText != nullptr) dayText->SetColor(model.ColorModel.DarkHighContrastPrimary);
    if (descriptionText != nullptr) descriptionText->SetColor(model.ColorModel.DarkHighContrastPrimary);
    if (dateText != nullptr) dateText->SetColor(model.ColorModel.DarkPrimary);
    if (bottomHeaderText != nullptr) bottomHeaderText->SetColor(model.ColorModel.DarkHighContrastPrimary);
    if (playButtonView != nullptr && playButtonView->backgroundColorImage != nullptr) {
        // The play pill uses the text colour at 80 percent opacity, set on a local copy so that
        // the model's colour stays as it is.
        Platform::Engine::Color background = model.ColorModel.DarkHighContrastPrimary;
        background.a = 0.8f;
        playButtonView->backgroundColorImage->SetColor(background);
    }
    _barData = model.ProgressBarData;
    // The bar gets its data before SetGlowEdge further down places the glow on it.
    if (progressBar != nullptr) progressBar->Initialize(_barData);
    _onProgressUpdate = model.OnProgressUpdate;
    _orbs = model;
    if (owlTemplate != nullptr && owlHolder != nullptr) {
        // The figure stands in the scene beside the popup, under it, so that it and its orbs stay
        // while the popup fades away for a card's claim.
        GameObject* scene = GetGameObject().Parent() != nullptr ? GetGameObject().Parent() : &owlHolder->GetGameObject();
        // If the view has no parent, the holder inside the popup takes the figure instead; it then
        // sits at the holder's centre and fades with the popup.
        auto& owl = GameObject::Instantiate(*owlTemplate, scene);
        owl.GetGameObject().SetActive(true);
        // Taking the popup's own sibling index puts the figure just before it, so the popup is
        // drawn over the owl.
        if (scene != &owlHolder->GetGameObject()) owl.GetGameObject().SetSiblingIndex(GetGameObject().SiblingIndex());
        if (auto* rect = owl.GetGameObject().GetComponent<RectTransform>()) {
            // Beside the popup, the figure copies the holder's offset to appear in the same spot;
            // inside the holder, that offset is already applied and zero is right.
            rect->SetAnchoredPosition(scene == &owlHolder->GetGameObject() ? Vector2{0, 0} : owlHolder->AnchoredPosition());
        }
        if (auto* pattern = owl.OwlPatternSpriteRenderer(); pattern != nullptr && pattern->GetMaterial() != nullptr) {
            // The copy keeps the light of this figure's orbs from changing the template's
            // material, and with it any figure made later.
            pattern->SetMaterial(Platform::Engine::Material::Instance(*pattern->GetMaterial()));
        }
        // The newest figure is at the back, which is the one ManageOwlPool removes.
        _owlPool.emplace_back(&owl);
    }
    _numbers = model.ProgressBarDataModel;
    _progressText = model.GetAnimationProgressText;
    // The counter starts from the stored progress, without the pending part: with 2 done and 1
    // pending it begins at 2.
    _counterValue = _numbers.CurrentProgress;
    SetGlowEdge(PopupFraction(_numbers.CurrentProgress, _numbers.TargetProgress));
    SetWarningImageState(model.hasUnseenCard);
}

void DailyPopupView::InitializeTexts(const DailyPopupTextModel& model) {
    if (dayText != nullptr) dayText->SetText(model.DayText);
    if (dateText != nullptr) dateText->SetText(model.DateText);
    if (descriptionText != nullptr) descriptionText->SetText(model.DescriptionText);
    if (bottomHeaderText != nullptr) bottomHeaderText->SetText(model.BottomHeaderText);
    // This is only the starting text; once a counter runs, the model's formatter writes the
    // progress text.
    if (progressText != nullptr) progressText->SetText(model.ProgressText);
}

void DailyPopupView::SetPlayButton(const BaseButtonModel& buttonModel, const LevelDifficultyBadgeModel& badgeModel,
                                   const PlayButtonBadgeColorModel& badgeColorModel) {
    if (playButtonView == nullptr) return;
    // The pattern is made fainter only for an active badge, and nothing here raises it again.
    if (badgeModel.IsActive && playButtonPatternImage != nullptr) {
        Platform::Engine::Color pattern = playButtonPatternImage->GetColor();
        pattern.a = 0.05f;
        playButtonPatternImage->SetColor(pattern);
    }
    // A new controller replaces the old one at each call, so the button's state comes from this
    // model alone.
    _playController = std::make_shared<DailyPlayButtonController>(playButtonView);
    _playController->InitializeButton(buttonModel);
    if (badgeModel.IsActive) {
        playButtonView->SetupSolvedStateBadge(badgeModel, badgeColorModel);
        // This activates the badge's root object, since the stroke image sits on it.
        if (playButtonView->strokeImage != nullptr) playButtonView->strokeImage->GetGameObject().SetActive(true);
    } else if (playButtonView->strokeImage != nullptr) {
        playButtonView->strokeImage->GetGameObject().SetActive(false);
    }
}

void DailyPopupView::SetCollectionButton(const BaseButtonModel& buttonModel, const PlayButtonBadgeColorModel& badgeColorModel) {
    if (badgeBackgroundImage != nullptr) badgeBackgroundImage->SetColor(badgeColorModel.BadgeColor);
    if (badgeStrokeImage != nullptr) badgeStrokeImage->SetColor(badgeColorModel.StrokeColor);
    if (collectionButton == nullptr) return;
    // The badge colours above are applied even when there is no collection button; the controller
    // needs one.
    _collectionController = std::make_shared<BaseIconButtonController>(collectionButton);
    _collectionController->InitializeButton(buttonModel);
}

void DailyPopupView::SetBackButton(const BaseButtonModel& buttonModel) {
    if (backButton == nullptr) return;
    _backController = std::make_shared<BaseIconButtonController>(backButton);
    _backController->InitializeButton(buttonModel);
    // The back button starts disabled so that it cannot close the popup before the opening has
    // begun. An ordinary opening enables it in AnimatePopupOpening; in a claim it waits for
    // EnableBackButton or SetButtonStatus. This setter must therefore run before the opening, or
    // it would turn the button off again.
    _backController->DisableButton();
}

void DailyPopupView::SetButtonStatus(bool enabled) {
    // A controller is null until its setter has run, and is then skipped. The braced list needs
    // all three pointers to have one type, so a controller of another type has to be stored as the
    // shared base.
    for (const auto& controller : {_playController, _backController, _collectionController}) {
        if (controller == nullptr) continue;
        if (enabled) {
            controller->EnableButton();
        } else {
            controller->DisableButton();
        }
    }
}

void DailyPopupView::EnableCollectionButton() {
    if (_collectionController != nullptr) _collectionController->EnableButton();
}

void DailyPopupView::EnableBackButton() {
    if (_backController != nullptr) _backController->EnableButton();
}

void DailyPopupView::SetWarningImageState(bool active) {
    if (unseenCardBadge != nullptr) unseenCardBadge->SetActive(active);
}

// Sets the text and the bar at once, without a tween. A running counter is not stopped here and
// would write over the text at its next step.
void DailyPopupView::SetProgressForce(const std::string& text, float fillAmount) {
    if (progressText != nullptr) progressText->SetText(text);
    if (progressBar != nullptr) progressBar->OverrideProgress(fillAmount);
}

void DailyPopupView::ManageOwlPool() {
    // Removes one figure per call, the newest, and does nothing when none is left. A figure that
    // has already been destroyed only loses its entry.
    if (_owlPool.empty()) return;
    DailyPuzzleOwlView* newest = _owlPool.back().Get();
    _owlPool.pop_back();
    if (newest != nullptr) GameObject::Destroy(newest->GetGameObject());
}

void DailyPopupView::SetCanvasGroupsAfterCardClaim() {
    // Undoes what a claim's opening did when it set these groups to zero. The groups appear at
    // once, not by a fade.
    for (CanvasGroup* group : {topAreaCanvasGroup, playButtonCanvasGroup, backButtonCanvasGroup}) {
        if (group != nullptr) group->SetAlpha(1);
    }
}

// Collects the parts for the menu animation. It is returned by value, so the claim can clear some
// pointers in its own copy and keep those parts out of the animation. Missing buttons or bars give
// null entries.
DailyMenuAnimationModel DailyPopupView::MenuModel(bool bottomAreaDelay) const {
    DailyMenuAnimationModel model;
    model.topGradientImage = topGradientImage;
    model.bottomGradientImage = bottomGradientImage;
    model.popupCanvasGroup = popupCanvasGroup;
    model.popupInterfaceCanvasGroup = popupInterfaceCanvasGroup;
    model.topAreaCanvasGroup = topAreaCanvasGroup;
    model.bottomAreaCanvasGroup = bottomAreaCanvasGroup;
    model.backButtonCanvasGroup = backButtonCanvasGroup;
    model.playButtonText = playButtonView != nullptr ? playButtonView->buttonText : nullptr;
    model.playButtonRect = playButtonView != nullptr ? playButtonView->selfRectTransform : nullptr;
    model.WithTransition = _openedWithTransition;
    model.playButtonView = playButtonView;
    model.progressBarMaterial = progressBar != nullptr ? progressBar->ProgressBarGlowMaterial() : nullptr;
    model.bottomAreaDelay = bottomAreaDelay;
    return model;
}

// Counts the progress text from one number to another and calls the progress callback at every
// step. The value is rounded to the nearest whole number: going from 2 to 4, 2.4 still shows 2 and
// 2.5 shows 3. The text needs both a label and the model's formatter; the callback runs without
// them.
Platform::Tween::Tweener DailyPopupView::Counter(int from, int to, int target) {
    const Platform::Engine::ObjectRef<DailyPopupView> self(this);
    return Platform::Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), COUNTER_SECONDS,
                                         [self, target](const float& value) {
                                             if (!self) return;
                                             DailyPopupView& view = *self.Get();
                                             view._counterValue = static_cast<int>(value + 0.5f);
                                             if (view.progressText != nullptr && view._progressText) {
                                                 view.progressText->SetText(view._progressText(view._counterValue, target));
                                             }
                                             Lanmere::Tandrel::Tools::SafeInvoke(view._onProgressUpdate);
                                         })
        .SetEase(Platform::Tween::Ease::InOutSine);
}

// Opens the popup in one of three ways. With nothing pending, the menu animation alone runs. With
// pending progress, an orb flies to the owl first, and after a wait the menu appears and the
// counter and the bar move on. A claim does the same after its own wait but keeps the top area,
// the play pill and the back button hidden for the card.
void DailyPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IDailyPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (backButtonCanvasGroup != nullptr) backButtonCanvasGroup->SetAlpha(0);
    _sequence.Kill();
    // The end callback is copied out, so the lambdas below hold it by value and can call it
    // without reaching into the view.
    const Action onEnd = _onOpeningAnimationEnd;
    if (_numbers.PendingProgress < 1) {
        if (backButtonCanvasGroup != nullptr) backButtonCanvasGroup->SetAlpha(1);
        EnableBackButton();
        _sequence = _dailyMenuAnimation.AnimateDailyMenuOpening(MenuModel(true));
        _sequence.OnComplete([onEnd] { Lanmere::Tandrel::Tools::SafeInvoke(onEnd); });
        return;
    }
    Lanmere::Tandrel::Tools::SafeInvoke(_progressOrbSound);
    if (!_isClaim) {
        // The interface is hidden at once while the orb flies, but the way back stays open during
        // the wait.
        if (popupInterfaceCanvasGroup != nullptr) popupInterfaceCanvasGroup->SetAlpha(0);
        if (backButtonCanvasGroup != nullptr) backButtonCanvasGroup->SetAlpha(1);
        EnableBackButton();
    }
    {
        auto orb = std::make_shared<DailyPuzzleProgressOrbAnimationModel>();
        DailyPuzzleOwlView* owl = Owl();
        orb->sortData = {1, "PopupOverlay"};
        orb->cameraOwlFocusAction = _orbs.CameraOwlFocusAction;
        if (_orbs.VfxConfig != nullptr) {
            orb->maskedOrbVFXController = _orbs.VfxConfig->MaskedOrbVFXController();
            orb->orbStoneHitVFXController = _orbs.VfxConfig->OrbStoneHitVFXController();
        }
        if (_orbs.AnimationConfig != nullptr) orb->progressOrbAnimationPreset = _orbs.AnimationConfig->dailyPuzzleOrbProgressAnimationPreset1;
        // Without an owl the model keeps its defaults for these parts, and the orb animation is
        // still started.
        if (owl != nullptr) {
            orb->owlMeshObject = owl->OwlMeshObject();
            orb->owlPatternSpriteRenderer = owl->OwlPatternSpriteRenderer();
            orb->owlParentTransform = owl->OwlParentTransform();
            if (orb->owlPatternSpriteRenderer != nullptr) orb->owlPatternMaterial = orb->owlPatternSpriteRenderer->GetMaterial();
        }
        orb->isClaim = _isClaim;
        orb->hapticFeedbackAction = _orbs.HapticAction;
        // The orb has a sequence of its own that runs beside the one below; the waits further down
        // are what line the two up.
        _orbSequence.Kill();
        _orbSequence = DailyPuzzleProgressOrbAnimation().AnimateDailyPuzzleProgressOrb(orb);
    }
    const Platform::Engine::ObjectRef<DailyPopupView> self(this);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (_isClaim) {
        sequence.AppendInterval(CLAIM_ORB_WAIT);
        sequence.AppendCallback([self] {
            if (!self) return;
            DailyPopupView& view = *self.Get();
            for (CanvasGroup* group : {view.topAreaCanvasGroup, view.playButtonCanvasGroup}) {
                if (group != nullptr) group->SetAlpha(0);
            }
            if (view.popupCanvasGroup != nullptr) view.popupCanvasGroup->SetAlpha(1);
            // The top area, the play pill and the back button stay hidden until the claim ends.
            DailyMenuAnimationModel model = view.MenuModel(false);
            model.topAreaCanvasGroup = nullptr;
            model.backButtonCanvasGroup = nullptr;
            view._dailyMenuAnimation.AnimateDailyMenuOpening(model);
            // This comes after the menu animation has started, so that nothing it does at its
            // start leaves the back button visible.
            if (view.backButtonCanvasGroup != nullptr) view.backButtonCanvasGroup->SetAlpha(0);
        });
    } else {
        sequence.AppendInterval(ORB_WAIT);
        sequence.AppendCallback([self] {
            if (self) self.Get()->_dailyMenuAnimation.AnimateDailyMenuOpening(self.Get()->MenuModel(false));
        });
    }
    const int current = _numbers.CurrentProgress;
    const int target = _numbers.TargetProgress;
    // The counter stops at the target: with 3 done, 2 pending and a target of 4 it ends at 4, and
    // the fill ends at 1. With 1 done and 1 pending of 4 they end at 2 and 0.5.
    const int counted = std::min(current + _numbers.PendingProgress, target);
    const float fill = PopupFraction(_numbers.PendingProgress + current, target);
    sequence.AppendInterval(GLOW_WAIT);
    sequence.Join(Counter(current, counted, target));
    // The glow edge is settled only after the count, so that it matches the final fill.
    sequence.AppendCallback([self, fill] {
        if (!self || self.Get()->progressBar == nullptr) return;
        DailyPopupView& view = *self.Get();
        view.SetGlowEdge(fill);
    });
    if (progressBar != nullptr) {
        // Placed backwards from the end of what is built so far, so that the bar's movement falls
        // in the counter's last COUNTER_SECONDS. Anything appended above this line shifts the
        // start of the bar with it.
        sequence.Insert(sequence.Duration() - COUNTER_SECONDS,
                        progressBar->AnimateGlowProgressBar(fill, progressTipVFX, {}, progressBarMaximumWidth,
                                                            progressBarHorizontalWorldPosition));
    }
    sequence.OnComplete([onEnd] { Lanmere::Tandrel::Tools::SafeInvoke(onEnd); });
    _sequence = sequence;
}

// Plays the orb that brings the card out of the owl. The returned orb is remembered because
// AnimateCardCollect sends the same one on to the collection button; the claim therefore has to
// come before the collect. Effects and presets are filled in only when their configs are present.
void DailyPopupView::AnimateCardClaim(Action claimOrbSound, Action cardAppearSound) {
    _claimSequence.Kill();
    auto claim = std::make_shared<DailyPuzzleCardClaimOrbAnimationModel>();
    DailyPuzzleOwlView* owl = Owl();
    claim->sortData = {1, "PopupOverlay"};
    claim->cameraClaimAscendAction = _orbs.CameraClaimAscendAction;
    if (_orbs.VfxConfig != nullptr) {
        claim->cardOrbVFXController = _orbs.VfxConfig->CardOrbVFXController();
        // The reveal uses the same stone hit effect as the progress orb in the opening.
        claim->orbStoneRevealVFXController = _orbs.VfxConfig->OrbStoneHitVFXController();
        claim->cardClaimOrbTrail = _orbs.VfxConfig->CardClaimOrbTrailVFXController();
    }
    if (_orbs.AnimationConfig != nullptr) {
        claim->cardClaimOrbAnimationPreset = _orbs.AnimationConfig->dailyPuzzleCardClaimOrbAnimationPreset;
        claim->collectedOrbAnimationPreset = _orbs.AnimationConfig->dailyPuzzleCardCollectedOrbAnimationPreset;
    }
    if (owl != nullptr) {
        claim->owlMeshObject = owl->OwlMeshObject();
        claim->owlPatternSpriteRenderer = owl->OwlPatternSpriteRenderer();
        if (claim->owlPatternSpriteRenderer != nullptr) claim->owlPatternMaterial = claim->owlPatternSpriteRenderer->GetMaterial();
    }
    claim->hapticFeedbackAction = _orbs.HapticAction;
    auto [sequence, orb] = DailyPuzzleCardClaimOrbAnimation().AnimateDailyPuzzleCardClaimOrb(claim, std::move(claimOrbSound),
                                                                                          std::move(cardAppearSound));
    _claimSequence = sequence;
    // Held as an ObjectRef and not as a raw pointer, because the orb may be destroyed between the
    // claim and the collect.
    _cardOrb = Platform::Engine::ObjectRef<CardOrbVFXController>(orb);
}

Platform::Tween::Sequence DailyPopupView::AnimateCardCollect() {
    // Stops the claim's remaining steps before its orb is handed to the collect animation.
    _claimSequence.Kill();
    auto collect = std::make_shared<DailyPuzzleCardCollectAnimationModel>();
    DailyPuzzleOwlView* owl = Owl();
    collect->sortData = {1, "PopupOverlay"};
    collect->cardOrb = _cardOrb.Get();
    if (_orbs.AnimationConfig != nullptr) collect->collectedOrbAnimationPreset = _orbs.AnimationConfig->dailyPuzzleCardCollectedOrbAnimationPreset;
    // The flight ends at the collection button and takes the owl's card centre as its reference;
    // either one is null when its object is missing.
    collect->collectionButtonTransform = collectionButton != nullptr ? collectionButton->selfRectTransform : nullptr;
    collect->cardCenterReferenceTransform = owl != nullptr ? owl->CardCenterReferenceTransform() : nullptr;
    collect->cameraClaimDescendAction = _orbs.CameraClaimDescendAction;
    if (_orbs.VfxConfig != nullptr) collect->collectionButtonOrbHitVFXController = _orbs.VfxConfig->CollectionIconHitVFXController();
    collect->hapticFeedbackAction = _orbs.HapticAction;
    // The collect shares the claim's member, so the next claim or OnDestroy stops it too. The
    // caller gets the same sequence and can wait for it.
    _claimSequence = DailyPuzzleCardClaimOrbAnimation().AnimateDailyPuzzleCardCollect(collect);
    return _claimSequence;
}

// Restarts the bar for the next card: everything goes to zero at once, then counts up to what is
// already earned. With a fill of 0.25 and 1 of 4, the text goes from 0 to 1 and the bar to a
// quarter, both after AFTER_CLAIM_DELAY.
void DailyPopupView::AnimateProgressAfterClaim(float fillAmount, int currentProgress, int targetProgress, const std::string& subtitle) {
    if (bottomHeaderText != nullptr) bottomHeaderText->SetText(subtitle);
    if (progressBar != nullptr) progressBar->OverrideProgress(0);
    SetGlowEdge(0);
    _counterValue = 0;
    if (progressText != nullptr && _progressText) progressText->SetText(_progressText(0, targetProgress));
    // With nothing earned towards the next card, the zero state set above is already final and no
    // sequence is made.
    if (fillAmount == 0) return;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(AFTER_CLAIM_DELAY, Counter(0, currentProgress, targetProgress));
    if (progressBar != nullptr) {
        sequence.Insert(AFTER_CLAIM_DELAY, progressBar->AnimateGlowProgressBar(fillAmount, progressTipVFX, {}, progressBarMaximumWidth,
                                                                               progressBarHorizontalWorldPosition));
    }
    const Platform::Engine::ObjectRef<DailyPopupView> self(this);
    // Appended after both tweens, so the glow edge moves from zero to the new fill once they have
    // ended.
    sequence.AppendCallback([self, fillAmount] {
        if (self) self.Get()->SetGlowEdge(fillAmount);
    });
    // The old sequence is stopped before its handle is overwritten; afterwards it could no longer
    // be reached through this member.
    _sequence.Kill();
    _sequence = sequence;
}

// Fades the popup in for any alpha above 0 and out otherwise. Input follows the direction from the
// first moment: fading in enables the play button and activates the object before the tween, while
// fading out blocks the button at once, so a popup on its way out cannot start a game.
void DailyPopupView::FadePopup(float alpha, Action onComplete) {
    if (alpha > 0) {
        if (playButtonView != nullptr && _playController != nullptr) _playController->EnableButton();
        if (playButtonCanvasGroup != nullptr) playButtonCanvasGroup->SetBlocksRaycasts(true);
        GetGameObject().SetActive(true);
    } else {
        if (_playController != nullptr) _playController->DisableButton();
        if (playButtonCanvasGroup != nullptr) playButtonCanvasGroup->SetBlocksRaycasts(false);
    }
    // Stops other tweens on the popup's group, such as the opening's, which would otherwise pull
    // its alpha another way during the fade.
    if (popupCanvasGroup != nullptr) Platform::Tween::KillByTarget(popupCanvasGroup);
    _fadeSequence.Kill();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // An empty first step gives the joins below a common start, whichever of the optional parts
    // exist.
    sequence.AppendInterval(0);
    if (progressBar != nullptr) {
        // The bar's glow is drawn by a material with its own alpha property, so it is faded along
        // with the groups, starting from its present value.
        if (auto material = progressBar->ProgressBarGlowMaterial(); material != nullptr && material->HasFloat(GRADIENT_ALPHA)) {
            sequence.Join(Platform::Engine::TweenFloat(material, GRADIENT_ALPHA, material->GetFloat(GRADIENT_ALPHA), alpha, FADE_SECONDS));
        }
    }
    if (backButtonCanvasGroup != nullptr) sequence.Join(PresentationTweens::GroupAlpha(backButtonCanvasGroup, alpha, FADE_SECONDS));
    if (popupCanvasGroup != nullptr) {
        sequence.Join(PresentationTweens::GroupAlpha(popupCanvasGroup, alpha, FADE_SECONDS));
    } else {
        // Without a group the sequence still lasts FADE_SECONDS, so the callback comes no earlier.
        sequence.AppendInterval(FADE_SECONDS);
    }
    const Platform::Engine::ObjectRef<DailyPopupView> self(this);
    sequence.OnComplete([self, alpha, onComplete = std::move(onComplete)] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        // The caller's callback runs first, while the object is still active, and might destroy
        // the view; hence the test of `self` only after it. Deactivating belongs to a fade-out
        // alone.
        if (self && alpha <= 0) self.Get()->GetGameObject().SetActive(false);
    });
    _fadeSequence = sequence;
}

void DailyPopupView::OnDestroy() {
    // The sequences are stopped before the owls are destroyed, because the orb and claim
    // animations work on the owl's mesh and material.
    _sequence.Kill();
    _orbSequence.Kill();
    _claimSequence.Kill();
    // The owl figures stand beside the view: they go with it.
    for (const auto& owl : _owlPool) {
        if (owl) GameObject::Destroy(owl.Get()->GetGameObject());
    }
    // The references are dropped so that nothing later finds a destroyed figure in the pool.
    _owlPool.clear();
    _fadeSequence.Kill();
    IDailyPopupView::OnDestroy();
}

// Turns the pointers copied from the template into the clone's own parts. The list matches the
// copy constructor's: a pointer copied there but left out here would keep changing the template.
// The base class remaps its own pointers first.
void DailyPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyPopupView::RemapReferences(map);
    map.Remap(dayText);
    map.Remap(descriptionText);
    map.Remap(dateText);
    map.Remap(bottomHeaderText);
    map.Remap(progressText);
    map.Remap(playButtonView);
    map.Remap(playButtonCanvasGroup);
    map.Remap(playButtonPatternImage);
    map.Remap(backButton);
    map.Remap(backButtonCanvasGroup);
    map.Remap(collectionButton);
    map.Remap(popupCanvasGroup);
    map.Remap(popupInterfaceCanvasGroup);
    map.Remap(topAreaCanvasGroup);
    map.Remap(bottomAreaCanvasGroup);
    map.Remap(topGradientImage);
    map.Remap(bottomGradientImage);
    map.Remap(unseenCardBadge);
    map.Remap(badgeBackgroundImage);
    map.Remap(badgeStrokeImage);
    map.Remap(progressBar);
    map.Remap(progressTipVFX);
    map.Remap(owlTemplate);
    map.Remap(owlHolder);
}

}  // namespace Game
