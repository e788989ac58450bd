/*
 * Builds the arena's exit popup in code, fills a clone of it from a model and supplies the tweens
 * that show it and whiten the screen. Initialize sets the texts, spawns the phoenix at the scene's
 * root and hides the panel; AnimatePopupOpening then gives ArenaOutroAnimation the phoenix's
 * parts, this view and a paused sequence for the texts and the button. A click on play runs the
 * closing half of the same animation object. The white fade calls the model's two actions, one at
 * full white and one when the white is gone. Tweens hold ObjectRefs and are linked to a living
 * object, so they can outlast what they move.
 */
#include "game/seasonal/ArenaExitPopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "game/seasonal/ArenaExitPopupModel.h"
#include "game/seasonal/ArenaOutroAnimation.h"
#include "game/menu/PlayButtonController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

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

// The play pill's middle, a share of the popup's width and height.
constexpr Vector2 EXIT_PLAY_BUTTON_AT{0.5f, 0.335f};

// Only the alpha changes, so the colours given in Initialize survive the fades.
void SetExitAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The start value is given by the caller and not read from the graphic. The reference is resolved
// again at each step, and a graphic that has gone by then is skipped.
Tweener ExitAlpha(const ObjectRef<Graphic>& graphic, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [graphic](const float& a) { SetExitAlpha(graphic.Get(), a); });
}

Tweener GroupAlpha(const ObjectRef<CanvasGroup>& group, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [group](const float& a) {
        if (group) group->SetAlpha(a);
    });
}

// The rectangle rises from `below` units under its place over `duration`.
Tweener SlideUp(const ObjectRef<RectTransform>& rect, float below, float duration) {
    // The resting place is read when the tween is built, so it must be built while the rectangle
    // stands there. With y at 200 and `below` at 10 it runs from 190 to 200; x is read afresh at
    // each step and so keeps outside changes.
    const Vector2 place = rect ? rect->AnchoredPosition() : Vector2{};
    return Platform::Tween::Value<float>(place.y - below, place.y, duration, [rect](const float& y) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    });
}

ArenaExitPopupView& MakeArenaExitTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ArenaExitPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ArenaExitPopupView>();
    GameObject& panel = TemplateChild(root, "Panel");
    view.panel = &Stretch(panel.AddComponent<RectTransform>());
    view.animatedBgRect = view.panel;
    // The group sits on the panel and not on the root, so FadePopup dims the texts and the button
    // but leaves WhitePanel, a child of the root, alone.
    view.canvasGroup = &panel.AddComponent<CanvasGroup>();
    // The texts stand above the settled phoenix, whose crest reaches about 0.61 of the screen's
    // height and whose tail ends just over the play pill.
    view.header = &AddText(panel, "Header", {0.05f, 0.735f}, {0.95f, 0.805f}, "", 30);
    view.description = &AddText(panel, "Description", {0.08f, 0.625f}, {0.92f, 0.735f}, "", 18);
    // The rows stack upwards without overlap: description 0.625 to 0.735, header to 0.805, badge
    // 0.82 to 0.86, arena name 0.87 to 0.93. Moving one means checking its neighbours.
    view.remainingTextBadgeImage = &AddImage(panel, "Badge", {0.35f, 0.82f}, {0.65f, 0.86f}, {1, 1, 1, 1});
    ArenaEntrancePopupView::DressTimeBadge(*view.remainingTextBadgeImage);
    view.remainingTimeText = &AddText(view.remainingTextBadgeImage->GetGameObject(), "Ended", {0, 0}, {1, 1}, "", 14);
    view.nirvanaText = &AddText(panel, "Arena", {0.1f, 0.87f}, {0.9f, 0.93f}, "", 22);
    view.headerTextRt = view.header->GetGameObject().GetComponent<RectTransform>();
    view.descriptionRt = view.description->GetGameObject().GetComponent<RectTransform>();
    view.nirvanaTextRt = view.nirvanaText->GetGameObject().GetComponent<RectTransform>();
    // The play pill sizes itself to its label around this point; the pulse takes its shape.
    view.buttonPulseImage = &AddImage(panel, "ButtonPulse", EXIT_PLAY_BUTTON_AT, EXIT_PLAY_BUTTON_AT, {1, 1, 1, 0});
    view.buttonPulseRt = view.buttonPulseImage->GetGameObject().GetComponent<RectTransform>();
    GameObject& buttonObject = TemplateChild(panel, "PlayButton");
    Place(buttonObject, panel, EXIT_PLAY_BUTTON_AT, EXIT_PLAY_BUTTON_AT);
    view.playButton = &PlayButtonView::Build(buttonObject, &GameObject::CreateTemplate);
    view.arenaExitFadePanel = &AddImage(root, "WhitePanel", {0, 0}, {1, 1}, {1, 1, 1, 0});
    view.phoenixViewPrefab = &ArenaEntrancePhoenixView::WorldTemplate();   // at the scene's root, in its units
    // The opening takes only the ease from this preset, as its slides carry their own 0.75 s. From
    // the two button presets it takes ease and duration, and the scale's ease also drives the
    // pulse.
    view._textEaseInConfig = AnimationPreset{Platform::Tween::Ease::OutCubic, 0.75f};
    view._levelButtonScaleIn = AnimationPreset{Platform::Tween::Ease::OutBack, 0.5f};
    view._levelButtonFadeIn = AnimationPreset{Platform::Tween::Ease::OutQuad, 0.3f};
    return view;
}

}  // namespace

const ArenaExitPopupView& ArenaExitPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeArenaExitTemplate>();
}

ArenaExitPopupView::ArenaExitPopupView() = default;
// The copied pointers still aim at the template's children until RemapReferences turns them to the
// clone's, so a new child pointer belongs in both places. The phoenix, the animation, the running
// fades, the click guard and the two actions are left out, and each clone starts without them.
ArenaExitPopupView::ArenaExitPopupView(const ArenaExitPopupView& other)
    : Cloneable(other),
      header(other.header), description(other.description), nirvanaText(other.nirvanaText),
      remainingTimeText(other.remainingTimeText), playButton(other.playButton), canvasGroup(other.canvasGroup),
      phoenixViewPrefab(other.phoenixViewPrefab), buttonPulseImage(other.buttonPulseImage),
      arenaExitFadePanel(other.arenaExitFadePanel), remainingTextBadgeImage(other.remainingTextBadgeImage),
      nirvanaTextRt(other.nirvanaTextRt), headerTextRt(other.headerTextRt), descriptionRt(other.descriptionRt),
      buttonPulseRt(other.buttonPulseRt), _textEaseInConfig(other._textEaseInConfig),
      _levelButtonScaleIn(other._levelButtonScaleIn), _levelButtonFadeIn(other._levelButtonFadeIn) {}
ArenaExitPopupView::~ArenaExitPopupView() = default;

void ArenaExitPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    BasePopupView::Inject(in);
}

void ArenaExitPopupView::Initialize(const ArenaExitPopupModel& model) {
    if (header != nullptr) header->SetColor(model.ColorData.HeaderTextColor);
    if (description != nullptr) description->SetColor(model.ColorData.DescriptionTextColor);
    if (nirvanaText != nullptr) nirvanaText->SetColor(model.ColorData.NirvanaTextColor);
    if (header != nullptr) {
        header->SetText(model.TextData.TitleText);
        const float line = headerTextRt != nullptr ? headerTextRt->GetRect().width : 0.0f;
        // Measured after SetText, because the width depends on the new title. A line of 300 and a
        // title of 400 turn size 30 into 22 (22.5 cut down). A line of zero width, as when
        // headerTextRt is missing, leaves the size alone.
        const float wide = header->PreferredWidth();
        if (line > 0 && wide > line) {
            header->SetFontSize(static_cast<int>(static_cast<float>(header->FontSize()) * (line / wide)));
        }
    }
    if (description != nullptr) description->SetText(model.TextData.DescriptionText);
    if (remainingTimeText != nullptr) remainingTimeText->SetText(model.TextData.RemainingTimeText);
    if (phoenixViewPrefab != nullptr) {
        GameObject& phoenix = GameObject::Instantiate(phoenixViewPrefab->GetGameObject(), nullptr);
        _phoenixView = phoenix.GetComponent<ArenaEntrancePhoenixView>();
        // The phoenix has no parent and can be destroyed before this view, so OnDestroy goes by
        // this reference and not by the plain pointer.
        _phoenixAlive = Platform::Engine::ObjectRef<Platform::Engine::Component>(_phoenixView);
    }
    if (playButton != nullptr) {
        PlayButtonController(*playButton).InitializeButton(model.PlayButtonModel);
        if (playButton->button != nullptr) {
            playButton->button->ButtonClickEvent += TANDREL_LISTENER(this, &ArenaExitPopupView::OnPlayButtonClicked);
        }
    }
    // The names cross over here: OnFadeCompleteAction runs at full white,
    // OnLightFadeCompleteAction after the white has faded out.
    OnFadeCompleteAction = model.OnLightFadedAction;
    OnLightFadeCompleteAction = model.OnLightFadeCompleteAction;
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);   // the outro fades the popup in
}

void ArenaExitPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_phoenixView != nullptr) _phoenixView->SetSorting(GetVFXSortData());   // over the fade panel, under the view
    _arenaOutroAnimation = std::make_unique<ArenaOutroAnimation>();
    _arenaOutroAnimationModel = GetArenaOutroAnimationModel();
    // The sequence arrives paused and is not started in this class; the outro gets it with the
    // model. It is set here and not in GetArenaOutroAnimationModel, because building it hides the
    // button, which the exit's fallback must not do.
    _arenaOutroAnimationModel.popupOpeningSequence = ConstructPopupUIOpeningSequence();
    _arenaOutroAnimation->AnimateArenaOutro(_arenaOutroAnimationModel);
}

ArenaOutroAnimationModel ArenaExitPopupView::GetArenaOutroAnimationModel() {
    ArenaOutroAnimationModel model;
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
    model.arenaExitPopupView = this;
    model.nirvanaMeshMaskVFX = nullptr;   // no mesh-mask effect in the catalogue: the phoenix rises unmasked
    model.sortData = GetVFXSortData();
    SoundManager* sound = _soundManager;
    model.phoenixFlightSoundAction = [sound] {
        if (sound != nullptr) sound->PlayPhoenixFlight();
    };
    model.phoenixAppearSoundAction = [sound] {
        if (sound != nullptr) sound->PlayPhoenixAppear();
    };
    return model;
}

Sequence ArenaExitPopupView::ConstructPopupUIOpeningSequence() {
    const ObjectRef<CanvasGroup> buttonGroup(playButton != nullptr ? playButton->canvasGroup : nullptr);
    const ObjectRef<Graphic> label(playButton != nullptr ? playButton->text : nullptr);
    const ObjectRef<Graphic> pulse(buttonPulseImage);
    const ObjectRef<RectTransform> pulseRect(buttonPulseRt);
    const ObjectRef<RectTransform> buttonRect(
        playButton != nullptr ? playButton->GetGameObject().GetComponent<RectTransform>() : nullptr);
    const ObjectRef<Graphic> pattern(playButton != nullptr ? playButton->nirvanaPattern : nullptr);
    // Button, label and pulse are hidden now, not at their tweens' start, since the texts come
    // first and the button would otherwise show meanwhile.
    if (buttonGroup) buttonGroup->SetAlpha(0);
    SetExitAlpha(label.Get(), 0);
    SetExitAlpha(pulse.Get(), 0);
    // Must come before pulseSize is read below, so that the pulse grows from the pill's size.
    if (pulse && playButton != nullptr) ArenaEntrancePopupView::ShapePulseLikeButton(*buttonPulseImage, *playButton);

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Pause();
    sequence.SetUpdate(true);
    // Append starts at the end of what is there, Join together with the last appended tween. The
    // header thus takes 0 to 0.75 s and the description 0.75 to 1.5 s. At 1.5 s the button comes
    // in along with the arena name and the badge, whose 2 s fades set the end at 3.5 s. The pulse
    // appears by 3.51 s, grows until 4.76 s and fades from 3.76 s on.
    sequence.Append(SlideUp(ObjectRef<RectTransform>(headerTextRt), 10, 0.75f).SetEase(_textEaseInConfig.ease));
    sequence.Join(ExitAlpha(ObjectRef<Graphic>(header), 0, 1, 0.5f));
    sequence.Append(SlideUp(ObjectRef<RectTransform>(descriptionRt), 10, 0.75f).SetEase(_textEaseInConfig.ease));
    sequence.Join(ExitAlpha(ObjectRef<Graphic>(description), 0, 1, 0.5f));
    const float scaleIn = _levelButtonScaleIn.duration;
    const float fadeIn = _levelButtonFadeIn.duration;
    // The scale is a share of the button's own: at 1.2 it runs from 0.6 to 1.2, and OutBack
    // carries it a little past the end before it settles.
    const Platform::Engine::Vector3 buttonScale = buttonRect ? buttonRect->LocalScale() : Platform::Engine::Vector3{1, 1, 1};
    sequence.Append(Platform::Tween::Value<float>(0.5f, 1, scaleIn, [buttonRect, buttonScale](const float& f) {
                        if (buttonRect) buttonRect->SetLocalScale({buttonScale.x * f, buttonScale.y * f, buttonScale.z});
                    }).SetEase(_levelButtonScaleIn.ease));
    sequence.Join(GroupAlpha(buttonGroup, 0, 1, fadeIn).SetEase(_levelButtonFadeIn.ease));
    sequence.Join(ExitAlpha(label, 0, 1, fadeIn).SetEase(_levelButtonFadeIn.ease));
    if (pattern && pattern->GetGameObject().ActiveSelf()) {
        sequence.Join(ExitAlpha(pattern, 0, 1, 0.25f).SetEase(_levelButtonFadeIn.ease));
    }
    sequence.Join(ExitAlpha(ObjectRef<Graphic>(nirvanaText), 0, 1, 2.0f));
    sequence.Join(ExitAlpha(ObjectRef<Graphic>(remainingTimeText), 0, 1, 2.0f));
    // Read before the fade starts, so that a translucent badge returns to its own alpha and not to
    // 1.
    const float badgeAlpha = remainingTextBadgeImage != nullptr ? remainingTextBadgeImage->GetColor().a : 1.0f;
    sequence.Join(ExitAlpha(ObjectRef<Graphic>(remainingTextBadgeImage), 0, badgeAlpha, 2.0f));
    sequence.Append(ExitAlpha(pulse, 0, 1, 0.01f));
    const Vector2 pulseSize = pulseRect ? pulseRect->SizeDelta() : Vector2{};
    // Both sides gain the same 40 units, not the same share: 200 by 60 becomes 240 by 100.
    sequence.Append(Platform::Tween::Value<float>(0, 40, 1.25f, [pulseRect, pulseSize](const float& grow) {
                        if (pulseRect) pulseRect->SetSizeDelta({pulseSize.x + grow, pulseSize.y + grow});
                    }).SetEase(_levelButtonScaleIn.ease));
    sequence.Join(ExitAlpha(pulse, 1, 0, 1.0f).SetDelay(0.25f).SetEase(_levelButtonScaleIn.ease));
    ObjectRef<ArenaExitPopupView> self(this);
    sequence.SetLink([self] { return self != nullptr; });
    return sequence;
}

void ArenaExitPopupView::OnPlayButtonClicked() {
    // The button's own guard does not cover this handler: the exit runs once per popup.
    if (_exitStarted) return;
    _exitStarted = true;
    ArenaPhoenixExitAnimation();
}

void ArenaExitPopupView::ArenaPhoenixExitAnimation() {
    // Reached when play is clicked before any opening has run; the model then has no opening
    // sequence. Otherwise the exit goes on with the object and model of the opening.
    if (_arenaOutroAnimation == nullptr) {
        _arenaOutroAnimation = std::make_unique<ArenaOutroAnimation>();
        _arenaOutroAnimationModel = GetArenaOutroAnimationModel();
    }
    _arenaOutroAnimation->AnimatePhoenixExitClosing(_arenaOutroAnimationModel);
}

void ArenaExitPopupView::FadePopup(float duration, float alpha) {
    // The old fade is ended first, or two would write the same alpha. The new one starts from the
    // present value: stopped at 0.4, it goes on from 0.4 without a jump.
    _popupFade.Kill();
    const ObjectRef<CanvasGroup> group(canvasGroup);
    if (!group) return;
    _popupFade = Platform::Tween::NewSequence();
    _popupFade.SetUpdate(true);
    _popupFade.Append(GroupAlpha(group, group->Alpha(), alpha, duration));
    _popupFade.SetLink([group] { return group != nullptr; });
}

void ArenaExitPopupView::FadePanelIn() {
    const ObjectRef<Graphic> white(arenaExitFadePanel);
    ObjectRef<ArenaExitPopupView> self(this);
    _whiteFade.Kill();
    _whiteFade = Platform::Tween::NewSequence();
    // Unlike FadePopup this runs on the game's time, as SetUpdate is not called. The order
    // matters: the first action runs while the white covers the screen, so what it changes
    // underneath is hidden, and only then does the white fade out.
    _whiteFade.Append(ExitAlpha(white, white ? white->GetColor().a : 0.0f, 1, WHITE_IN_DURATION));
    _whiteFade.AppendCallback([self] {
        if (self && self->OnFadeCompleteAction) self->OnFadeCompleteAction();
    });
    _whiteFade.Append(ExitAlpha(white, 1, 0, WHITE_OUT_DURATION));
    _whiteFade.AppendCallback([self] {
        if (self && self->OnLightFadeCompleteAction) self->OnLightFadeCompleteAction();
    });
    _whiteFade.SetLink([self] { return self != nullptr; });
}

void ArenaExitPopupView::OnDestroy() {
    _popupFade.Kill();
    _whiteFade.Kill();
    // The phoenix is not the popup's child (it stands in the scene's units), so it is taken along here.
    if (Platform::Engine::Component* phoenix = _phoenixAlive.Get()) GameObject::Destroy(phoenix->GetGameObject());
    // The reference is emptied so that a repeated call finds no phoenix to destroy.
    _phoenixAlive.Reset();
    BasePopupView::OnDestroy();
}

void ArenaExitPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // phoenixViewPrefab is missing from this list on purpose of its role: it names a separate
    // template outside this popup's tree, and clones share it.
    BasePopupView::RemapReferences(map);
    map.Remap(header);
    map.Remap(description);
    map.Remap(nirvanaText);
    map.Remap(remainingTimeText);
    map.Remap(playButton);
    map.Remap(canvasGroup);
    map.Remap(buttonPulseImage);
    map.Remap(arenaExitFadePanel);
    map.Remap(remainingTextBadgeImage);
    map.Remap(nirvanaTextRt);
    map.Remap(headerTextRt);
    map.Remap(descriptionRt);
    map.Remap(buttonPulseRt);
}

}  // namespace Game
