/*
 * Builds the arena entrance popup's template, fills a clone of it from the model and runs its
 * opening, its fades and the phoenix's departure. Initialize comes first: it sets the texts and
 * colours and creates the phoenix. AnimatePopupOpening then gathers the phoenix's parts, the
 * sounds and a paused sequence for the popup's own UI into one model and hands it to
 * ArenaEntranceAnimation, which decides when they play. The outro reuses that animation object,
 * and OnDestroy drops it. The tweens hold ObjectRefs and test them before use, since a widget may
 * be gone before its tween ends.
 */
#include "game/seasonal/ArenaEntrancePopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/menu/PlayButtonController.h"
#include "game/presentation/SoundManager.h"
#include "game/seasonal/ArenaEntranceAnimation.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaEntrancePopupModel.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Tween::Sequence;
using Platform::Tween::Tweener;

void SetEntranceAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    // Only the alpha changes, so the colours Initialize took from the model survive the fades.
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The arena play pill's colours: the gold of the badge's rim and the phoenix, the plum of the arena's tint.
constexpr Platform::Engine::Color ARENA_BUTTON_GOLD{1.0f, 0.80f, 0.45f, 1};
constexpr Platform::Engine::Color ARENA_BUTTON_PLUM{0.23f, 0.02f, 0.2f, 1};

// The play pill's middle, a share of the popup's width and height.
constexpr Vector2 PLAY_BUTTON_AT{0.5f, 0.155f};

// Where the phoenix stands (a share of the popup's height, from its bottom) and its size in units.
constexpr float PHOENIX_STAND_Y = 0.562f;
constexpr float PHOENIX_SIZE = 200;
constexpr Vector2 PHONE_SCREEN{390, 844};

// The time-left badge's picture (tools/make_arena_pictures.py), which carries its own colours.
constexpr const char* TIME_BADGE_PICTURE = "Effects/ArenaTimeBadge";

// Looks the graphic up again on each step; SetEntranceAlpha ignores a null one, so an absent
// widget simply leaves its part of the sequence without effect.
Tweener EntranceAlpha(const ObjectRef<Graphic>& graphic, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [graphic](const float& a) { SetEntranceAlpha(graphic.Get(), a); });
}

Tweener EntranceGroupAlpha(const ObjectRef<CanvasGroup>& group, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [group](const float& a) {
        if (group) group->SetAlpha(a);
    });
}

// The resting place is read when the tween is built, not when it plays, so anything that moves the
// rectangle for good (MoveUp in Initialize) has to happen before. With a place of y = 80 and
// `below` 10 it runs from 70 to 80; x is read afresh and left as it is.
Tweener RiseInto(const ObjectRef<RectTransform>& rect, float below, float duration) {
    const Vector2 place = rect ? rect->AnchoredPosition() : Vector2{};
    return Platform::Tween::Value<float>(place.y - below, place.y, duration, [rect](const float& y) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    });
}

void MoveUp(RectTransform* rect, float by) {
    if (rect == nullptr) return;
    const Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y + by});
}

ArenaEntrancePopupView& MakeArenaEntranceTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ArenaEntrancePopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ArenaEntrancePopupView>();
    // The phoenix's stage is a sibling of the panel, not its child. The canvas group sits on the
    // panel, so the bird stays visible while the texts and button are still at alpha 0, and
    // FadePopup does not touch it.
    GameObject& stage = TemplateChild(root, "PhoenixStage");
    view.phoenixParent = &Stretch(stage.AddComponent<RectTransform>());
    GameObject& panel = TemplateChild(root, "Panel");
    view.panel = &Stretch(panel.AddComponent<RectTransform>());
    view.animatedBgRect = view.panel;
    view.canvasGroup = &panel.AddComponent<CanvasGroup>();
    view.nirvanaText = &AddText(panel, "Arena", {0.1f, 0.77f}, {0.9f, 0.83f}, "", 22);
    view.remainingTextBadgeImage = &AddImage(panel, "Badge", {0.22f, 0.71f}, {0.78f, 0.76f}, {1, 1, 1, 1});
    ArenaEntrancePopupView::DressTimeBadge(*view.remainingTextBadgeImage);
    // A child of the badge, so switching the badge's object off in Initialize takes the time with
    // it.
    view.remainingTimeText = &AddText(view.remainingTextBadgeImage->GetGameObject(), "RemainingTime", {0, 0}, {1, 1}, "", 14);
    view.header = &AddText(panel, "Header", {0.05f, 0.36f}, {0.95f, 0.43f}, "", 30);
    view.description = &AddText(panel, "Description", {0.08f, 0.25f}, {0.92f, 0.36f}, "", 18);
    view.headerTextRt = view.header->GetGameObject().GetComponent<RectTransform>();
    view.descriptionRt = view.description->GetGameObject().GetComponent<RectTransform>();
    view.nirvanaTextRt = view.nirvanaText->GetGameObject().GetComponent<RectTransform>();
    // The play pill sizes itself to its label around this point; the pulse takes its shape.
    view.buttonPulseImage = &AddImage(panel, "ButtonPulse", PLAY_BUTTON_AT, PLAY_BUTTON_AT, {1, 1, 1, 0});
    view.buttonPulseRt = view.buttonPulseImage->GetGameObject().GetComponent<RectTransform>();
    GameObject& buttonObject = TemplateChild(panel, "PlayButton");
    // Same anchor point as the pulse, which was added before the button and so lies behind it.
    Place(buttonObject, panel, PLAY_BUTTON_AT, PLAY_BUTTON_AT);
    view.playButton = &PlayButtonView::Build(buttonObject, &GameObject::CreateTemplate);
    // Points at the shared phoenix template, not at a child of this popup; Initialize makes the
    // popup's own copy.
    view.phoenixViewPrefab = &ArenaEntrancePhoenixView::Template();
    // ConstructPopupUIOpeningSequence reads these presets: the text one for its ease alone, as the
    // rises give their own 0.75 s, the two button ones for ease and duration.
    view._textEaseInConfig = AnimationPreset{Platform::Tween::Ease::OutCubic, 0.75f};
    view._levelButtonScaleIn = AnimationPreset{Platform::Tween::Ease::OutBack, 0.5f};
    view._levelButtonFadeIn = AnimationPreset{Platform::Tween::Ease::OutQuad, 0.3f};
    return view;
}

}  // namespace

void ArenaEntrancePopupView::DressTimeBadge(Platform::Engine::Image& badge) {
    badge.SetRaycastTarget(false);
    const auto picture = TemplateIcons::Picture(TIME_BADGE_PICTURE);
    // Without the picture the badge becomes a plain plum plate at alpha 0.8, and the opening fades
    // it in to that alpha, not to 1.
    if (picture == nullptr || picture->Texture() == nullptr) {
        badge.SetColor({0.23f, 0.02f, 0.2f, 0.8f});
        return;
    }
    // The picture is a pill: stretched by its middle, so that its round ends keep their shape.
    const float half = picture->GetRect().height / 2;
    // Borders of half the height make the two caps exactly the round ends: a picture 60 high keeps
    // 30 at the left and 30 at the right, and only what lies between them is stretched.
    badge.SetSprite(Platform::Engine::Sprite::Create(picture->Texture(), Platform::Engine::Vector4{half, half, half, half}));
    badge.SetType(Platform::Engine::ImageType::Sliced);
    badge.SetColor({1, 1, 1, 1});
}

// Copies the button as it is at this moment, so it has to run after the button was given its label
// and colours; a later change of the button does not reach the pulse.
void ArenaEntrancePopupView::ShapePulseLikeButton(Platform::Engine::Image& pulse, const PlayButtonView& button) {
    const Platform::Engine::Image* fill = button.background;
    if (fill != nullptr) {
        Platform::Engine::Color color = fill->GetColor();
        // The pulse takes the fill's tint but stays clear until the opening sequence lights it.
        color.a = 0;
        pulse.SetColor(color);
        pulse.SetSprite(fill->GetSprite());
        pulse.SetType(fill->Type());
        pulse.SetPixelsPerUnitMultiplier(fill->PixelsPerUnitMultiplier());
    }
    // The look above and the shape below are copied independently: a button without a background
    // still passes on its place and size. Both rectangles are needed for that, the pulse's and the
    // button's.
    auto* rect = pulse.GetGameObject().GetComponent<RectTransform>();
    const auto* shape = button.GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr || shape == nullptr) return;
    rect->SetAnchors(shape->AnchorMin(), shape->AnchorMax());
    rect->SetPivot(shape->Pivot());
    rect->SetAnchoredPosition(shape->AnchoredPosition());
    rect->SetSizeDelta(shape->SizeDelta());
}

const ArenaEntrancePopupView& ArenaEntrancePopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeArenaEntranceTemplate>();
}

// Defined here, where ArenaEntranceAnimation is a complete type, which the owning pointer needs in
// order to delete it.
ArenaEntrancePopupView::ArenaEntrancePopupView() = default;
// Written out because the running animation is owned by one popup and cannot be copied. A clone
// takes the template's widgets and presets and starts without a phoenix, an animation or a fade of
// its own. A new widget field has to be added both here and in RemapReferences, or the clone loses
// it or keeps pointing into the template.
ArenaEntrancePopupView::ArenaEntrancePopupView(const ArenaEntrancePopupView& other)
    : Cloneable(other),
      header(other.header), description(other.description), nirvanaText(other.nirvanaText),
      remainingTimeText(other.remainingTimeText), playButton(other.playButton), canvasGroup(other.canvasGroup),
      phoenixViewPrefab(other.phoenixViewPrefab), buttonPulseImage(other.buttonPulseImage),
      remainingTextBadgeImage(other.remainingTextBadgeImage), nirvanaTextRt(other.nirvanaTextRt),
      headerTextRt(other.headerTextRt), descriptionRt(other.descriptionRt), buttonPulseRt(other.buttonPulseRt),
      phoenixParent(other.phoenixParent), _textEaseInConfig(other._textEaseInConfig),
      _levelButtonScaleIn(other._levelButtonScaleIn), _levelButtonFadeIn(other._levelButtonFadeIn) {}
ArenaEntrancePopupView::~ArenaEntrancePopupView() = default;

void ArenaEntrancePopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    BasePopupView::Inject(in);
}

// Meant to run once per popup, before AnimatePopupOpening: it creates a phoenix and shifts the
// texts relative to where they stand, so a second call would add another bird and shift them
// again.
void ArenaEntrancePopupView::Initialize(const ArenaEntrancePopupModel& model) {
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);   // the entrance fades the popup in
    if (header != nullptr) header->SetColor(model.ColorData.HeaderTextColor);
    if (description != nullptr) description->SetColor(model.ColorData.DescriptionTextColor);
    if (nirvanaText != nullptr) nirvanaText->SetColor(model.ColorData.NirvanaTextColor);
    if (header != nullptr) {
        header->SetText(model.TextData.TitleText);
        // The width is measured after the text is set, and the font shrinks in proportion when the
        // title is too wide. On a screen 390 wide the line is 0.9 * 390 = 351; a title needing 400
        // at size 30 gets 30 * 351 / 400 = 26.3, cut to 26. Cutting down rather than rounding
        // keeps the result from growing past the line. A rectangle of width zero skips the step.
        const float line = headerTextRt != nullptr ? headerTextRt->GetRect().width : 0.0f;
        const float wide = header->PreferredWidth();
        if (line > 0 && wide > line) {
            header->SetFontSize(static_cast<int>(static_cast<float>(header->FontSize()) * (line / wide)));
        }
    }
    if (description != nullptr) description->SetText(model.TextData.DescriptionText);
    // The arena's name is the one text here that does not come with the model; it is looked up by
    // its key.
    if (nirvanaText != nullptr) nirvanaText->SetText(Lanmere::Corvane::Tools::Localization::GetText(NIRVANA_TEXT_KEY));
    if (model.IsLastLevelCompleted) {
        // Title and description move by the same amount, so the distance between them stays.
        MoveUp(headerTextRt, LAST_LEVEL_ARENA_HEADER_POS_OFFSET);
        MoveUp(descriptionRt, LAST_LEVEL_ARENA_HEADER_POS_OFFSET);
    }
    if (playButton != nullptr) {
        PlayButtonController(*playButton).InitializeButton(model.PlayButtonModel);
        playButton->SetNirvanaPatternActive(false);
        // The arena's own pill: gold under the pattern, its label in the arena's plum.
        playButton->SetColors(TextButtonColorData{ARENA_BUTTON_GOLD, ARENA_BUTTON_PLUM});
    }
    if (phoenixViewPrefab != nullptr) {
        // A popup without a stage carries the phoenix itself. Either way the bird hangs under the
        // popup's own object.
        GameObject* parent = phoenixParent != nullptr ? &phoenixParent->GetGameObject() : &GetGameObject();
        GameObject& phoenix = GameObject::Instantiate(phoenixViewPrefab->GetGameObject(), parent);
        _phoenixView = phoenix.GetComponent<ArenaEntrancePhoenixView>();
        // The template is built at 240 by 240; here the bird gets the popup's size, and its
        // effects follow through their anchors.
        if (auto* rect = phoenix.GetComponent<RectTransform>()) {
            // Between the title below and the arena's name and badge above: at its full size, once
            // its wings are open, the tail stays clear of the title and the crest of the badge.
            rect->SetAnchors({0.5f, PHOENIX_STAND_Y}, {0.5f, PHOENIX_STAND_Y});
            rect->SetSizeDelta({PHOENIX_SIZE, PHOENIX_SIZE});
            // Sized for the phone's screen: on a shorter one (a wide window) it shrinks with it.
            auto& fit = phoenix.AddComponent<FitInParent>();
            fit.referenceWidth = PHONE_SCREEN.x;
            fit.referenceHeight = PHONE_SCREEN.y;
        }
    }
    SetRemainingTime(model.TextData.RemainingTimeText);
    // In the last-level arena there is no week to count down, so the badge goes, together with the
    // time text inside it.
    if (remainingTextBadgeImage != nullptr) remainingTextBadgeImage->GetGameObject().SetActive(!model.IsLastLevelCompleted);
}

// Touches nothing but the text, so the time can be refreshed while the popup is open without
// another Initialize.
void ArenaEntrancePopupView::SetRemainingTime(const std::string& text) {
    if (remainingTimeText != nullptr) remainingTimeText->SetText(text);
}

void ArenaEntrancePopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // Assigning a new animation destroys an earlier one, and its destructor gives back a time
    // scale it had recorded.
    _arenaEntranceAnimation = std::make_unique<ArenaEntranceAnimation>();
    _arenaEntranceAnimationModel = GetArenaEntranceAnimationModel();
    // Filled in here and not in GetArenaEntranceAnimationModel, because the outro uses that method
    // too and has no UI opening to play. Building the sequence also hides the button, its label
    // and the pulse.
    _arenaEntranceAnimationModel.popupOpeningSequence = ConstructPopupUIOpeningSequence();
    _arenaEntranceAnimation->AnimateArenaEntrance(_arenaEntranceAnimationModel);
}

ArenaEntranceAnimationModel ArenaEntrancePopupView::GetArenaEntranceAnimationModel() {
    ArenaEntranceAnimationModel model;
    // If Initialize has not created a phoenix, the phoenix's pointers in the model stay null.
    if (_phoenixView != nullptr) {
        model.phoenixSkeletonAnimation = _phoenixView->PhoenixSkeletonAnimation;
        model.glareVFXObj = _phoenixView->GlareVFXObj;
        model.embersVFXObj = _phoenixView->EmbersVFXObj;
        model.overlayVFXObj = _phoenixView->OverlayVFXObj;
        model.flyingTrailObj = _phoenixView->FlyingTrailObj;
        model.phoenixIdleVfxObj = _phoenixView->PhoenixIdleVfxObj;
        model.overlayVFXTransform = _phoenixView->OverlayVFXTransform;
        model.overlayVFXRenderer = _phoenixView->OverlayVFXRenderer;
    }
    model.arenaEntrancePopupView = this;
    // Copied as it is now, so the action has to be set on the popup before the opening starts.
    model.themeChangeSoundAction = themeChangeSoundAction;
    // The lambdas keep the sound manager's pointer rather than the popup, and test it when called:
    // without a sound manager the entrance runs silently.
    SoundManager* sound = _soundManager;
    model.phoenixFlightSoundAction = [sound] {
        if (sound != nullptr) sound->PlayPhoenixFlight();
    };
    model.phoenixAppearSoundAction = [sound] {
        if (sound != nullptr) sound->PlayPhoenixAppear();
    };
    return model;
}

Sequence ArenaEntrancePopupView::ConstructPopupUIOpeningSequence() {
    const ObjectRef<CanvasGroup> buttonGroup(playButton != nullptr ? playButton->canvasGroup : nullptr);
    const ObjectRef<Graphic> label(playButton != nullptr ? playButton->text : nullptr);
    const ObjectRef<Graphic> pulse(buttonPulseImage);
    const ObjectRef<RectTransform> pulseRect(buttonPulseRt);
    const ObjectRef<RectTransform> buttonRect(
        playButton != nullptr ? playButton->GetGameObject().GetComponent<RectTransform>() : nullptr);
    const ObjectRef<Graphic> pattern(playButton != nullptr ? playButton->nirvanaPattern : nullptr);
    // The sequence starts paused and its tweens write nothing until they play, so the starting
    // alphas are set by hand.
    if (buttonGroup) buttonGroup->SetAlpha(0);
    SetEntranceAlpha(label.Get(), 0);
    // Has to come before the pulse's size is read further down, as the growth starts from the
    // button's size.
    if (pulse && playButton != nullptr) ShapePulseLikeButton(*buttonPulseImage, *playButton);
    SetEntranceAlpha(pulse.Get(), 0);

    Sequence sequence = Platform::Tween::NewSequence();
    // Held back so that the entrance can start it at its own moment, after the phoenix has
    // arrived.
    sequence.Pause();
    sequence.SetUpdate(true);
    sequence.Append(RiseInto(ObjectRef<RectTransform>(headerTextRt), 10, 0.75f).SetEase(_textEaseInConfig.ease));
    sequence.Join(EntranceAlpha(ObjectRef<Graphic>(header), 0, 1, 0.5f));
    sequence.Append(RiseInto(ObjectRef<RectTransform>(descriptionRt), 10, 0.75f).SetEase(_textEaseInConfig.ease));
    sequence.Join(EntranceAlpha(ObjectRef<Graphic>(description), 0, 1, 0.5f));
    const float scaleIn = _levelButtonScaleIn.duration;
    const float fadeIn = _levelButtonFadeIn.duration;
    // The pop-in multiplies the scale the button already has, from half of it to the full value,
    // so a button scaled to something other than 1 returns to exactly that.
    const Platform::Engine::Vector3 buttonScale = buttonRect ? buttonRect->LocalScale() : Platform::Engine::Vector3{1, 1, 1};
    sequence.Append(Platform::Tween::Value<float>(0.5f, 1, scaleIn, [buttonRect, buttonScale](const float& f) {
                        if (buttonRect) buttonRect->SetLocalScale({buttonScale.x * f, buttonScale.y * f, buttonScale.z});
                    }).SetEase(_levelButtonScaleIn.ease));
    sequence.Join(EntranceGroupAlpha(buttonGroup, 0, 1, fadeIn).SetEase(_levelButtonFadeIn.ease));
    // A pattern that is switched off is left out, and its alpha stays as it was.
    if (pattern && pattern->GetGameObject().ActiveSelf()) {
        sequence.Join(EntranceAlpha(pattern, 0, 1, 0.25f).SetEase(_levelButtonFadeIn.ease));
    }
    sequence.Join(EntranceAlpha(label, 0, 1, fadeIn).SetEase(_levelButtonFadeIn.ease));
    sequence.Join(EntranceAlpha(ObjectRef<Graphic>(nirvanaText), 0, 1, 2.0f));
    sequence.Join(EntranceAlpha(ObjectRef<Graphic>(remainingTimeText), 0, 1, 2.0f));
    // The badge comes in to its own alpha (its picture's colours are drawn at full strength).
    const float badgeAlpha = remainingTextBadgeImage != nullptr ? remainingTextBadgeImage->GetColor().a : 1.0f;
    sequence.Join(EntranceAlpha(ObjectRef<Graphic>(remainingTextBadgeImage), 0, badgeAlpha, 2.0f));
    // Switches the pulse on almost at once, right before it starts to grow.
    sequence.Append(EntranceAlpha(pulse, 0, 1, 0.01f));
    const Vector2 pulseSize = pulseRect ? pulseRect->SizeDelta() : Vector2{};
    // Adds up to 40 units to the width and to the height alike, so the rim around the button keeps
    // an even thickness: a button of 200 by 60 ends with a pulse of 240 by 100.
    sequence.Append(Platform::Tween::Value<float>(0, 40, 1.25f, [pulseRect, pulseSize](const float& grow) {
                        if (pulseRect) pulseRect->SetSizeDelta({pulseSize.x + grow, pulseSize.y + grow});
                    }).SetEase(_levelButtonScaleIn.ease));
    // A delay of 0.25 s and a fade of 1 s add up to the 1.25 s of the growth, so the pulse is gone
    // just as it reaches its largest size.
    sequence.Join(EntranceAlpha(pulse, 1, 0, 1.0f).SetDelay(0.25f).SetEase(_levelButtonScaleIn.ease));
    ObjectRef<ArenaEntrancePopupView> self(this);
    // Ties the sequence to the popup's life. The check goes through an ObjectRef because a bare
    // `this` could not tell that the popup is gone.
    sequence.SetLink([self] { return self != nullptr; });
    return sequence;
}

void ArenaEntrancePopupView::AnimatePhoenixOutroAndLevelIn(std::function<void()> onComplete) {
    // Normally the opening's animation is still here and is used again, along with the time scale
    // it may have recorded. A popup that was never animated open gets a fresh one and a model
    // without a UI sequence.
    if (_arenaEntranceAnimation == nullptr) {
        _arenaEntranceAnimation = std::make_unique<ArenaEntranceAnimation>();
        _arenaEntranceAnimationModel = GetArenaEntranceAnimationModel();
    }
    _arenaEntranceAnimation->AnimatePhoenixOutro(_arenaEntranceAnimationModel, std::move(onComplete));
}

void ArenaEntrancePopupView::FadePopup(float duration, float alpha) {
    // An earlier fade is stopped first, or two tweens would write the same alpha.
    _canvasGroupTween.Kill();
    const ObjectRef<CanvasGroup> group(canvasGroup);
    if (!group) return;
    _canvasGroupTween = Platform::Tween::NewSequence();
    _canvasGroupTween.SetUpdate(true);
    // Starts from the alpha of the moment, so a fade that interrupts another does not jump:
    // stopped at 0.4 on its way to 1, a fade to 0 runs from 0.4 over the whole `duration`.
    _canvasGroupTween.Append(EntranceGroupAlpha(group, group->Alpha(), alpha, duration));
    _canvasGroupTween.SetLink([group] { return group != nullptr; });
}

void ArenaEntrancePopupView::FadePopup(float duration, float alpha, std::function<void()> onComplete) {
    _canvasGroupTween.Kill();
    const ObjectRef<CanvasGroup> group(canvasGroup);
    if (!group) return;
    _canvasGroupTween = Platform::Tween::NewSequence();
    _canvasGroupTween.Append(EntranceGroupAlpha(group, group->Alpha(), alpha, duration));
    // Appended behind the fade, so the callback runs once the target alpha is reached. An empty
    // function is allowed and skipped.
    _canvasGroupTween.AppendCallback([done = std::move(onComplete)] {
        if (done) done();
    });
    _canvasGroupTween.SetLink([group] { return group != nullptr; });
}

void ArenaEntrancePopupView::DisablePlayButton() {
    // Only the button's input is switched off here; its look is left to the button, and a popup
    // without a button is passed over.
    if (playButton != nullptr && playButton->button != nullptr) playButton->button->SetInteractable(false);
}

void ArenaEntrancePopupView::OnDestroy() {
    // The fade and the entrance end before the base class takes the popup down, while the widgets
    // they work on are still there.
    _canvasGroupTween.Kill();
    // A popup torn down in the middle of the slow motion gives the game its time back.
    _arenaEntranceAnimation.reset();
    BasePopupView::OnDestroy();
}

void ArenaEntrancePopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The copy constructor copied pointers to the template's own widgets; here they are turned to
    // the clone's. phoenixViewPrefab is left out on purpose of its role: it names the shared
    // phoenix template, which is no part of the cloned popup.
    BasePopupView::RemapReferences(map);
    map.Remap(header);
    map.Remap(description);
    map.Remap(nirvanaText);
    map.Remap(remainingTimeText);
    map.Remap(playButton);
    map.Remap(canvasGroup);
    map.Remap(buttonPulseImage);
    map.Remap(remainingTextBadgeImage);
    map.Remap(nirvanaTextRt);
    map.Remap(headerTextRt);
    map.Remap(descriptionRt);
    map.Remap(buttonPulseRt);
    map.Remap(phoenixParent);
}

}  // namespace Game
