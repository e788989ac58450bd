/*
 * Builds and drives the calm popup: MakeTemplate puts the parts together in code, RemapReferences
 * points a clone at its own parts, and InitializeView fills them with colours, texts and click
 * actions. Taps on the four round buttons restart a hide timer through UIClicked, while taps on
 * the click panel show or hide the controls. FadeControls and MusicPanelStatusChanged share
 * _canvasTween, so both kill the running fade first. The click panel's place among its siblings
 * decides whether it or the buttons get a tap. The two-string SetPlayingText has to run before
 * InitializeView, which already shows one of the texts.
 */
#include "game/menu/explore/SerenityPopupView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/ExplorePopupAnimation.h"
#include "game/animations/SerenityPopupAnimation.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/profile/GallerySaverAndroid.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;

// Used for the template only: SetupButtonPositions measures the real rects, so it follows a change
// made here.
constexpr float BUTTON_SIZE = 56;
constexpr float HOLDER_WIDTH = 320;

// Turns hit testing off, so that pictures and icons laid over a button let the tap through to it.
// Callers that need taps switch it back on.
Image& CalmFill(RectTransform& rect, Platform::Engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// TView needs the public part fields assigned below. One rect serves as the view's own and as its
// background's, and the icon takes 0.45 of the size: 25.2 for a button of 56, 21.6 for one of 48.
template <class TView>
TView& CalmButton(GameObject& parent, const char* name, Vector2 position, float size) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, {size, size});
    GameObject& object = rect.GetGameObject();
    // Added directly and not through CalmFill, which would switch off hit testing on the area that
    // has to take the tap.
    auto& fill = object.AddComponent<Image>();
    fill.SetColor({1, 1, 1, 0.2f});
    RectTransform& iconRect = TemplateLayout::Centred(object, "Icon", {0, 0}, {size * 0.45f, size * 0.45f});
    auto& view = object.AddComponent<TView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundColorImage = &fill;
    view.iconImage = &CalmFill(iconRect, {1, 1, 1, 1});
    view.iconImageRectTransform = &iconRect;
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    return view;
}

// Passes null on, so a caller can hand in a missing button and test only the result.
RectTransform* RectOf(Platform::Engine::Component* component) {
    return component != nullptr ? component->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// The relative tween adds the given distance to the y found at its start: from 150, a slide by 444
// ends at 594. The current x is read again at each step, so only y is driven. The reference is
// tested at each step, which lets the slide outlive its rect.
Tween::Tweener SlideY(RectTransform* rect, float by, float seconds) {
    const Platform::Engine::ObjectRef<RectTransform> ref(rect);
    return Tween::To<float>([ref] { return ref ? ref.Get()->AnchoredPosition().y : 0.0f; },
                            [ref](const float& y) {
                                if (ref) ref.Get()->SetAnchoredPosition({ref.Get()->AnchoredPosition().x, y});
                            },
                            by, seconds)
        .SetRelative(true)
        .SetEase(Tween::Ease::InOutSine);
}

}  // namespace

// Adds listeners without removing earlier ones, so it should run once for a view. A missing part
// is skipped, and the rest is still set up.
void SerenityPopupView::InitializeView(const SerenityPopupViewModel& model) {
    for (AnimatedCircleButtonView* button : {musicButton, ambientButton, likeButton, downloadButton}) {
        if (button != nullptr) button->AddButtonClickAction(TANDREL_LISTENER(this, &SerenityPopupView::UIClicked));
    }
    if (clickPanel != nullptr) clickPanel->ButtonClickEvent += TANDREL_LISTENER(this, &SerenityPopupView::ClickPanelOnClick);
    SetupButtonPositions();
    if (musicButton != nullptr) musicButton->SetSpriteStatus(model.InitialModel.MusicActive);
    SetPlayingText(model.InitialModel.MusicActive);
    if (ambientButton != nullptr) ambientButton->SetSpriteStatus(model.InitialModel.AmbientActive);
    if (likeButton != nullptr) likeButton->SetSpriteStatus(model.InitialModel.LikeActive);
    SetSongName(model.SongName);
    if (musicButton != nullptr) {
        musicButton->InitializeButton(model.MusicButtonModel);
        // A music toggle keeps the controls until the next tap.
        musicButton->AddButtonClickAction(TANDREL_LISTENER(this, &SerenityPopupView::StopAutoHide));
    }
    if (ambientButton != nullptr) ambientButton->InitializeButton(model.AmbientButtonModel);
    if (likeButton != nullptr) {
        likeButton->InitializeButton(model.LikeButtonModel);
        likeButton->SetMultipleClickWait(2);
    }
    if (downloadButton != nullptr) downloadButton->InitializeButton(model.DownloadButtonModel);
    if (bottomShadowImage != nullptr) bottomShadowImage->SetColor(model.LightMediumContrastPrimary);
    if (musicPlayerBorderImage != nullptr) musicPlayerBorderImage->SetColor(ColorHelper::SetAlpha01(model.DarkPrimary, 0.2f));
    if (musicPlayerGlowImage != nullptr) musicPlayerGlowImage->SetColor({1, 1, 1, 0.25f});
    if (songNameText != nullptr) songNameText->SetColor(model.LightOnPrimary);
    // Nearly solid: the small line must read on the pale strip over the set's picture.
    if (playingText != nullptr) playingText->SetColor(ColorHelper::SetAlpha01(model.DarkPrimary, 0.9f));
    _musicPlayerButtonClicked = model.MusicPlayerButtonClicked;
    if (musicPlayerButton != nullptr) {
        musicPlayerButton->ButtonClickEvent += TANDREL_LISTENER(this, &SerenityPopupView::OnMusicPlayerButton);
    }
    _saveImagePermissionDeniedAction = model.SaveImagePermissionDeniedAction;
    _imageSavedAction = model.ImageSavedAction;
    _imageSaveErrorAction = model.ImageSaveErrorAction;
    // Resets the icon's dim time, so a value from SetDownloadButtonWait lasts only if it is set
    // after InitializeView.
    _downloadImageFadeDuration = downloadImageFadeDurationInitial;
}

// The strip's tap does not restart the hide timer: the controller's action leads to
// MusicPanelStatusChanged, which stops it.
void SerenityPopupView::OnMusicPlayerButton() {
    if (_musicPlayerButtonClicked) _musicPlayerButtonClicked();
}

void SerenityPopupView::InitializeBackButton(const BaseButtonModel& model) {
    if (backButton == nullptr) return;
    backButton->InitializeButton(model);
    // Without this the hide timer could still fire while the popup is closing.
    backButton->AddButtonClickAction(TANDREL_LISTENER(this, &SerenityPopupView::OnBackClicked));
    backButton->EnableButton();
}

// Spreads the buttons so that the outer two touch the holder's edges and the gaps are equal. With
// the template's 56 and 320 a gap is (320 - 224) / 3 = 32 and the step is 88, which gives x =
// -132, -44, 44 and 132. All four are taken to be as wide as the music button.
void SerenityPopupView::SetupButtonPositions() {
    if (musicButton == nullptr || buttonHolderRt == nullptr) return;
    const float w = RectOf(musicButton)->GetRect().width;
    const float holder = buttonHolderRt->GetRect().width;
    int k = 0;
    for (AnimatedCircleButtonView* button : {musicButton, ambientButton, likeButton, downloadButton}) {
        RectTransform* rect = RectOf(button);
        if (rect != nullptr) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetAnchoredPosition({w / 2 - holder / 2 + static_cast<float>(k) * (w + (holder - 4 * w) / 3), 0});
        }
        // Counts a missing button too, so its place stays empty and the others keep theirs.
        ++k;
    }
}

void SerenityPopupView::SetPlayingText(bool active) {
    if (playingText != nullptr) playingText->SetText(active ? _playingTextString : _pausedTextString);
}

// Stores the two texts without touching the label, which changes at the next call with a bool.
void SerenityPopupView::SetPlayingText(const std::string& playing, const std::string& paused) {
    _playingTextString = playing;
    _pausedTextString = paused;
}

void SerenityPopupView::SetSongName(const std::string& name) {
    if (songNameText != nullptr) songNameText->SetText(name);
}

// Shows a state and toggles nothing, so the controller can also use it to refresh the mark and the
// text after a change in the music player.
void SerenityPopupView::MusicButtonClicked(bool active) {
    if (musicButton != nullptr) musicButton->SetSpriteStatus(active);
    SetPlayingText(active);
}

void SerenityPopupView::AmbientButtonClicked(bool active) {
    if (ambientButton != nullptr) ambientButton->SetSpriteStatus(active);
}

void SerenityPopupView::LikeButtonClicked(bool active) {
    if (likeButton == nullptr) return;
    // The emphasised appear preset's curve comes with the menu's presets: an even pace here.
    likeButton->AnimateButton(0.5f, [](float t) { return t; }, active);
    likeButton->SetSpriteStatus(active);
}

// Gives the same number to the button and to the icon's dimming, to keep the two in step.
void SerenityPopupView::SetDownloadButtonWait(float seconds) {
    if (downloadButton != nullptr) downloadButton->SetMultipleClickWait(seconds);
    _downloadImageFadeDuration = seconds;
}

// Dims the icon and starts the timer that brings it back. The old timer is stopped first, or it
// would light the icon before the new wait is over.
void SerenityPopupView::FadeDownloadImageIconWithTimer() {
    if (downloadButton == nullptr || downloadButton->iconImage == nullptr) return;
    downloadButton->iconImage->SetColor(ColorHelper::SetAlpha01(downloadButton->iconImage->GetColor(), 0.2f));
    StopRoutine(_downloadTimer);
    _downloadTimer = StartRoutine(DownloadIconTimer(_downloadImageFadeDuration));
}

// Takes the seconds by value, so a new wait set while it runs does not alter this round. The
// pointers are tested after the wait, when they are about to be used.
Platform::Engine::Routine SerenityPopupView::DownloadIconTimer(float seconds) {
    co_await Platform::Engine::WaitSeconds{seconds};
    if (downloadButton != nullptr && downloadButton->iconImage != nullptr) {
        downloadButton->iconImage->SetColor(ColorHelper::SetAlpha01(downloadButton->iconImage->GetColor(), 1));
    }
}

// The controller calls this once the view is open. It also starts the first hide count, so the
// controls go away even if the player never taps.
void SerenityPopupView::AnimationAfterTutorial() {
    if (controlsCanvasGroup != nullptr) controlsCanvasGroup->SetAlpha(1);
    SerenityPopupAnimation::AnimateSerenityPopupOpening({controlsCanvasGroup});
    UIClicked();
}

// The running fade is killed first, as two tweens on one alpha would pull against each other. An
// empty onDone is not attached.
void SerenityPopupView::FadeControls(float alpha, float seconds, std::function<void()> onDone) {
    _canvasTween.Kill();
    Tween::Tweener fade = ExplorePopupAnimation::FadeGroup(controlsCanvasGroup, alpha, seconds);
    if (onDone) fade.OnComplete(std::move(onDone));
    _canvasTween = fade;
}

// The slide starts from wherever the parts stand, so openings and closings have to alternate: two
// finished openings in a row would lift the parts by 888. _serenityUIState is left alone here.
void SerenityPopupView::MusicPanelStatusChanged(bool isOpen) {
    _musicPanelSequence.Kill();
    const float by = isOpen ? MUSIC_PANEL_SLIDE : -MUSIC_PANEL_SLIDE;
    _musicPanelSequence = Tween::NewSequence();
    _musicPanelSequence.Append(SlideY(buttonHolderRt, by, MUSIC_PANEL_SLIDE_SECONDS));
    _musicPanelSequence.Join(SlideY(musicPlayerHolderRt, by, MUSIC_PANEL_SLIDE_SECONDS));
    _canvasTween.Kill();
    if (isOpen) {
        _canvasTween = ExplorePopupAnimation::FadeGroup(controlsCanvasGroup, 0, 0.3f).SetEase(Tween::Ease::Linear);
        StopAutoHide();
    } else {
        // The delay of 0.1 s and the fade of 0.4 s add up to the slide's 0.5 s, so the controls
        // are fully back just as the parts come to rest.
        _canvasTween = ExplorePopupAnimation::FadeGroup(controlsCanvasGroup, 1, 0.4f).SetEase(Tween::Ease::InSine).SetDelay(0.1f);
        UIClicked();
    }
}

// Clears the held flag as well, so that OnEnable does not bring a stopped count back.
void SerenityPopupView::StopAutoHide() {
    StopRoutine(_autoHide);
    _autoHide = {};
    _autoHideHeld = false;
}

// Each call drops the old count and starts a full one: after taps at 0 s and 25 s the controls
// hide at 55 s.
void SerenityPopupView::UIClicked() {
    StopRoutine(_autoHide);
    _autoHide = StartRoutine(AutoHide());
    _autoHideHeld = true;
}

Platform::Engine::Routine SerenityPopupView::AutoHide() {
    co_await Platform::Engine::WaitSeconds{AUTO_HIDE_SECONDS};
    _serenityUIState = SerenityUIState::NotVisible;
    // Moved to the front before the fade begins, so that a tap from now on wakes the controls
    // instead of pressing a button that is fading out.
    if (clickPanel != nullptr) clickPanel->GetGameObject().SetAsLastSibling();
    FadeControls(0, CONTROLS_FADE_SECONDS, nullptr);
    _autoHideHeld = false;
}

// The state flips at the tap, but the panel changes its place only when the fade has ended. While
// the controls appear it stays in front, then goes behind them so the buttons can be pressed.
// While they disappear it stays behind until they are gone.
void SerenityPopupView::ClickPanelOnClick() {
    // The end of a fade may come after the view is gone, so the callbacks test this reference
    // instead of holding a bare this.
    const Platform::Engine::ObjectRef<SerenityPopupView> self(this);
    if (_serenityUIState == SerenityUIState::NotVisible) {
        _serenityUIState = SerenityUIState::Visible;
        FadeControls(1, CONTROLS_FADE_SECONDS, [self] {
            if (self && self.Get()->clickPanel != nullptr) self.Get()->clickPanel->GetGameObject().SetAsFirstSibling();
        });
        UIClicked();
        return;
    }
    _serenityUIState = SerenityUIState::NotVisible;
    StopAutoHide();
    FadeControls(0, CONTROLS_FADE_SECONDS, [self] {
        if (self && self.Get()->clickPanel != nullptr) self.Get()->clickPanel->GetGameObject().SetAsLastSibling();
    });
}

void SerenityPopupView::OnBackClicked() { StopAutoHide(); }

// A count that was pending starts again from the full 30 s, not from what was left. If none was
// held, as while the music player is open, no timer is started.
void SerenityPopupView::OnEnable() {
    BasePopupView::OnEnable();
    if (_autoHideHeld) UIClicked();
}

// Works within the one call, in a fixed order: hide the controls, render a frame offscreen, set
// the alpha back to 1, then save.
void SerenityPopupView::OnScreenShotClicked() {
    // The screen's frame without the controls, as an opaque RGB picture.
    if (controlsCanvasGroup != nullptr) controlsCanvasGroup->SetAlpha(0);
    const int width = Platform::Engine::Screen::Width();
    const int height = Platform::Engine::Screen::Height();
    Platform::Display::OffscreenDisplay display(width, height);
    const auto& frame = display.Render();
    auto picture = std::make_shared<Platform::Engine::Texture2D>(width, height);
    // Gives this method its own vector, so the change of alpha below does not touch the display's
    // frame.
    std::vector<Platform::Engine::Color32> pixels = frame->Pixels();
    for (Platform::Engine::Color32& pixel : pixels) pixel.a = 255;
    picture->SetPixels(std::move(pixels));
    // Has to come after Render, or the controls would show in the picture.
    if (auto* nearest = GetGameObject().GetComponentInParent<Platform::Engine::CanvasGroup>()) nearest->SetAlpha(1);
    // Held so that LastCapture can still hand the picture out after this call.
    _lastCapture = picture;
    if (auto* saver = GetGameObject().GetComponent<GallerySaverAndroid>()) {
        // The error action is captured by copy, so the callback does not reach back into this
        // view. A message "disk full" arrives as "There is an error to save disk full".
        saver->SaveTexture(picture, _imageSavedAction, [onError = _imageSaveErrorAction](const std::string& message) {
            if (onError) onError(std::string(SAVE_ERROR_PREFIX) + message);
        });
    }
    if (rawImage != nullptr) rawImage->SetTexture(picture);
}

// Passes the refusal on and nothing more; the controller shows the toast and logs the attempt.
void SerenityPopupView::OnScreenShotSavedDenied() {
    if (_saveImagePermissionDeniedAction) _saveImagePermissionDeniedAction();
}

// These three give the controller the targets for its popovers, and null when the button is
// missing.
Platform::Engine::RectTransform* SerenityPopupView::MusicButtonRt() const { return RectOf(musicButton); }
Platform::Engine::RectTransform* SerenityPopupView::AmbientButtonRt() const { return RectOf(ambientButton); }
Platform::Engine::RectTransform* SerenityPopupView::LikeButtonRt() const { return RectOf(likeButton); }

// Ends the fade and the slide before the base class does its own clean-up, so neither runs on for
// a destroyed view.
void SerenityPopupView::OnDestroy() {
    _canvasTween.Kill();
    _musicPanelSequence.Kill();
    BasePopupView::OnDestroy();
}

bool SerenityPopupView::CloseByBackKey() { return PressIfLive(backButton); }

// A clone has to work on its own parts, so each pointer is turned from the template's part to the
// clone's. A new part field needs a line here too, or the clone would keep acting on the template.
void SerenityPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(musicButton);
    map.Remap(ambientButton);
    map.Remap(likeButton);
    map.Remap(downloadButton);
    map.Remap(backButton);
    map.Remap(buttonHolderRt);
    map.Remap(musicPlayerHolderRt);
    map.Remap(bottomShadowImage);
    map.Remap(musicPlayerMenuIconImage);
    map.Remap(musicPlayerBorderImage);
    map.Remap(musicPlayerGlowImage);
    map.Remap(musicPlayerButton);
    map.Remap(clickPanel);
    map.Remap(songNameText);
    map.Remap(playingText);
    map.Remap(controlsCanvasGroup);
    map.Remap(rawImage);
}

// Children are created from back to front. The click panel comes first and so lies behind the
// buttons, which is also where ClickPanelOnClick returns it after the controls are shown.
SerenityPopupView& SerenityPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("SerenityPopupView");
    RectTransform& rootRect = TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& controls = root.AddComponent<Platform::Engine::CanvasGroup>();

    RectTransform& clickRect = TemplateLayout::Stretch(TemplateLayout::Centred(root, "ClickPanel", {0, 0}, {0, 0}));
    // Fully transparent, yet it has to take taps, so the hit testing that CalmFill turned off goes
    // back on.
    CalmFill(clickRect, {0, 0, 0, 0}).SetRaycastTarget(true);
    auto& click = clickRect.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    RectTransform& shadowRect = TemplateLayout::Centred(root, "BottomShadow", {0, 0}, {0, 260});
    // Anchored to both lower corners with the pivot at its lower edge, the shadow spans the whole
    // width and rises 260 from the bottom.
    shadowRect.SetAnchors({0, 0}, {1, 0});
    shadowRect.SetPivot({0.5f, 0});
    Image& shadow = CalmFill(shadowRect, {0, 0, 0, 0.3f});

    RectTransform& holder = TemplateLayout::Centred(root, "ButtonHolder", {0, 150}, {HOLDER_WIDTH, BUTTON_SIZE});
    holder.SetAnchors({0.5f, 0}, {0.5f, 0});
    // All four start at the holder's centre; SetupButtonPositions spreads them when the view is
    // initialised.
    auto& music = CalmButton<AnimatedCircleButtonView>(holder.GetGameObject(), "MusicButton", {0, 0}, BUTTON_SIZE);
    auto& ambient = CalmButton<AnimatedCircleButtonView>(holder.GetGameObject(), "AmbientButton", {0, 0}, BUTTON_SIZE);
    auto& like = CalmButton<AnimatedCircleButtonView>(holder.GetGameObject(), "LikeButton", {0, 0}, BUTTON_SIZE);
    auto& download = CalmButton<AnimatedCircleButtonView>(holder.GetGameObject(), "DownloadButton", {0, 0}, BUTTON_SIZE);
    // Each button's mark: on and off for the sound toggles, liked or not, and the save.
    const auto marks = [](AnimatedCircleButtonView& button, const char* active, const char* inactive) {
        button.activeSprite = TemplateIcons::Icon(active);
        button.inactiveSprite = TemplateIcons::Icon(inactive);
        if (button.iconImage != nullptr) button.iconImage->SetSprite(button.activeSprite);
    };
    marks(music, "music", "musicoff");
    marks(ambient, "ambient", "ambientoff");
    marks(like, "heart", "hearthollow");
    // Saving has no on and off, so both sprites are the same.
    marks(download, "download", "download");

    // With centred pivots the strip covers 28 to 92 above the bottom edge and the button row 122
    // to 178, which leaves 30 between them.
    RectTransform& player = TemplateLayout::Centred(root, "MusicPlayer", {0, 60}, {HOLDER_WIDTH, 64});
    player.SetAnchors({0.5f, 0}, {0.5f, 0});
    GameObject& playerObject = player.GetGameObject();
    CalmFill(player, {1, 1, 1, 0.12f}).SetRaycastTarget(true);
    auto& playerButton = playerObject.AddComponent<Lanmere::Tandrel::View::Button>();
    Image& border = CalmFill(TemplateLayout::Stretch(TemplateLayout::Centred(playerObject, "Border", {0, 0}, {0, 0})), {1, 1, 1, 0.2f});
    Image& glow = CalmFill(TemplateLayout::Centred(playerObject, "Glow", {0, 0}, {HOLDER_WIDTH, 20}), {1, 1, 1, 0.25f});
    Image& menuIcon = CalmFill(TemplateLayout::Centred(playerObject, "MenuIcon", {130, 0}, {24, 24}), {1, 1, 1, 1});
    menuIcon.SetSprite(TemplateIcons::Icon("menu"));
    Text& song = TemplateLayout::Centred(playerObject, "SongName", {-20, 10}, {240, 26}).GetGameObject().AddComponent<Text>();
    song.SetFontSize(18);
    song.SetRaycastTarget(false);
    Text& playing = TemplateLayout::Centred(playerObject, "Playing", {-20, -14}, {240, 20}).GetGameObject().AddComponent<Text>();
    playing.SetFontSize(12);
    playing.SetRaycastTarget(false);

    RectTransform& backRect = TemplateLayout::Centred(root, "BackAnchor", {40, -60}, {48, 48});
    backRect.SetAnchors({0, 1}, {0, 1});
    auto& back = CalmButton<IconButtonView>(backRect.GetGameObject(), "BackButton", {0, 0}, 48);
    back.iconImage->SetSprite(TemplateIcons::Icon("back"));

    RectTransform& captured = TemplateLayout::Centred(root, "Captured", {0, 0}, {1, 1});
    auto& raw = captured.GetGameObject().AddComponent<Platform::Engine::RawImage>();
    // Inactive, so the picture given to rawImage is kept there without being drawn over the popup.
    captured.GetGameObject().SetActive(false);

    auto& view = root.AddComponent<SerenityPopupView>();
    // Has to sit on the view's own object, where OnScreenShotClicked looks for it. Without it a
    // picture is taken but not saved.
    root.AddComponent<GallerySaverAndroid>();
    view.panel = &rootRect;
    view.animatedBgRect = &rootRect;
    view.musicButton = &music;
    view.ambientButton = &ambient;
    view.likeButton = &like;
    view.downloadButton = &download;
    view.backButton = &back;
    view.buttonHolderRt = &holder;
    view.musicPlayerHolderRt = &player;
    view.bottomShadowImage = &shadow;
    view.musicPlayerMenuIconImage = &menuIcon;
    view.musicPlayerBorderImage = &border;
    view.musicPlayerGlowImage = &glow;
    view.musicPlayerButton = &playerButton;
    view.clickPanel = &click;
    view.songNameText = &song;
    view.playingText = &playing;
    view.controlsCanvasGroup = &controls;
    view.rawImage = &raw;
    return view;
}

const SerenityPopupView& SerenityPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
