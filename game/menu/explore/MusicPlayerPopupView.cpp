/*
 * Builds the player's template in code and fills each spawned copy with song rows. The controller
 * first calls InitializeView, which colours the fixed parts and keeps the callbacks, then
 * InstantiateMusicHolderViews, which clones the rows and separators into the content. After that
 * it addresses rows by index, and an index means the position in _rows, which is the order of the
 * models. Closing starts at the top click area, by tap or back key, and goes through
 * _onCloseClicked to the controller; _onStartedClosing is held until the closing animation is set
 * up.
 */
#include "game/menu/explore/MusicPlayerPopupView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/AudioVisualizer.h"
#include "game/animations/MusicPlayerPopupAnimation.h"
#include "game/menu/explore/MusicHolderView.h"
#include "game/menu/explore/SeparatorView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

constexpr float ROW_HEIGHT = 64;
constexpr float SEPARATOR_HEIGHT = 1;
constexpr float PANEL_WIDTH = 340;

// Adds a plain coloured image that ignores raycasts; parts that must catch taps switch them back
// on afterwards.
Image& PlayerFill(RectTransform& rect, Platform::Engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Text& PlayerLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    Text& text = TemplateLayout::Centred(parent, name, position, size).GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor({1, 1, 1, 1});
    text.SetRaycastTarget(false);
    return text;
}

// A missing rectangle counts as height 0, so such a row still moves the list on by the padding
// alone.
float HeightOf(const RectTransform* rect) { return rect != nullptr ? rect->SizeDelta().y : 0.0f; }

}  // namespace

void MusicPlayerPopupView::InitializeView(const MusicPlayerPopupViewModel& model) {
    // Kept for the separators, which InstantiateMusicHolderViews tints with it; this method
    // therefore has to run first.
    _darkPrimary = model.DarkPrimary;
    if (panelImage != nullptr) panelImage->SetColor(ColorHelper::SetAlpha01(model.LightPrimary, 0.6f));
    if (borderImage != nullptr) borderImage->SetColor(ColorHelper::SetAlpha01(model.DarkPrimary, 0.2f));
    if (glowImage != nullptr) glowImage->SetColor({1, 1, 1, 0.25f});
    if (headerText != nullptr) {
        headerText->SetText(Lanmere::Corvane::Tools::Localization::GetText("MusicSelectionTitleText"));
        headerText->SetColor(ColorHelper::SetAlpha01(model.LightOnPrimary, 0.9f));
    }
    if (headerIconImage != nullptr) headerIconImage->SetColor(model.LightOnPrimary);
    _onCloseClicked = model.OnCloseClicked;
    if (topClickArea != nullptr) SetCustomCloseButton(*topClickArea, TANDREL_LISTENER(this, &MusicPlayerPopupView::CloseClicked));
    _onStartedClosing = model.OnStartedClosing;
}

// Lays the list out with a running offset. With two 64-high rows and the 1-high separator, the
// first row sits at 0, the separator at -72 (64 + 8) and the second row at -81 (72 + 1 + 8). The
// offset ends at 153 and the content height at 183, which is 30 more. Without a content or a row
// template nothing is made, and _rows stays as it was.
void MusicPlayerPopupView::InstantiateMusicHolderViews(const std::vector<MusicHolderViewModel>& models) {
    if (content == nullptr || rowTemplate == nullptr) return;
    float offset = 0;
    float height = CONTENT_EXTRA_HEIGHT;
    for (std::size_t i = 0; i < models.size(); ++i) {
        MusicHolderView& row = GameObject::Instantiate(*rowTemplate, &content->GetGameObject());
        // The copy is switched on explicitly, so it shows whatever active state it took from the
        // template.
        row.GetGameObject().SetActive(true);
        row.Initialize(models[i]);
        if (row.rectTransform != nullptr) row.rectTransform->SetAnchoredPosition({0, -offset});
        offset += HeightOf(row.rectTransform) + CONTENT_PADDING;
        height += HeightOf(row.rectTransform) + CONTENT_PADDING;
        // Rows are appended in model order, so a model's position and its row's index agree on the
        // first fill; RowAt relies on this.
        _rows.push_back(&row);
        // No separator follows the last row. Without a separator template the rows simply close
        // up, 72 apart.
        if (i + 1 == models.size() || separatorTemplate == nullptr) continue;
        SeparatorView& separator = GameObject::Instantiate(*separatorTemplate, &content->GetGameObject());
        separator.GetGameObject().SetActive(true);
        separator.Initialize(ColorHelper::SetAlpha01(_darkPrimary, 0.1f));
        if (separator.rectTransform != nullptr) separator.rectTransform->SetAnchoredPosition({0, -offset});
        offset += HeightOf(separator.rectTransform) + CONTENT_PADDING;
        height += HeightOf(separator.rectTransform) + CONTENT_PADDING;
        _separators.push_back(&separator);
    }
    // An empty model list still sets the height, to the bare 30.
    content->SetSizeDelta({content->SizeDelta().x, height});
}

bool MusicPlayerPopupView::CloseByBackKey() {
    if (_closingByBackKey || topClickArea == nullptr || !topClickArea->GetGameObject().ActiveInHierarchy()) return false;
    // Set before the press, so a second back key during the closing finds it true and returns
    // false. It is not cleared again.
    _closingByBackKey = true;
    // Goes through the button instead of calling CloseClicked, so that the back key and a tap
    // share one path.
    topClickArea->Press();
    return true;
}

void MusicPlayerPopupView::CloseClicked() {
    if (_onCloseClicked) _onCloseClicked();
}

// Gives null for an index outside the list, which turns SetAudioSource and ClosePlayIcon into
// no-ops there. The negative test comes first, so that the cast only sees values of 0 or more.
MusicHolderView* MusicPlayerPopupView::RowAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _rows.size()) return nullptr;
    return _rows[static_cast<std::size_t>(index)];
}

void MusicPlayerPopupView::DisableCurrentlyPlayingMusic(std::int32_t index) {
    // Without rows the modulo would divide by zero; there is no row to make idle.
    if (_rows.empty()) return;
    // The remainder takes the sign of the index: with 4 rows, 5 gives row 1, while -1 stays -1 and
    // is raised to 0 below.
    std::int32_t row = index % static_cast<std::int32_t>(_rows.size());
    if (row < 0) row = 0;
    _rows[static_cast<std::size_t>(row)]->OnOtherMusicClicked();
}

void MusicPlayerPopupView::SetAudioSource(Platform::Engine::AudioSource* source, std::int32_t index) {
    if (MusicHolderView* row = RowAt(index)) row->SetMusicVisualizer(source);
}

void MusicPlayerPopupView::ClosePlayIcon(std::int32_t index) {
    if (MusicHolderView* row = RowAt(index)) row->ClosePlayIcon();
}

void MusicPlayerPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    MusicPlayerPopupAnimationModel model;
    model.animatedBg = panel;
    model.fadeView = FadeView();
    model.canvasGroup = playerCanvasGroup;
    MusicPlayerPopupAnimation::AnimateMusicPlayerPopupOpening(model);
}

// The base version is not called here, unlike at the opening, so onComplete reaches its caller
// through this animation only.
void MusicPlayerPopupView::AnimatePopupClosing(Action onComplete) {
    MusicPlayerPopupAnimationModel model;
    model.animatedBg = panel;
    model.fadeView = FadeView();
    model.canvasGroup = playerCanvasGroup;
    model.onStart = _onStartedClosing;
    // The action is moved into the lambda, which then owns it and can run it after this method has
    // returned.
    model.onComplete = [onComplete = std::move(onComplete)] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); };
    MusicPlayerPopupAnimation::AnimateMusicPlayerPopupClosing(model);
}

// Covers each part pointer this class declares, after the base class has done its own. A part
// added to the class needs a line here too. The row and separator lists are left out, as they are
// filled only in a spawned view.
void MusicPlayerPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(content);
    map.Remap(rowTemplate);
    map.Remap(separatorTemplate);
    map.Remap(topClickArea);
    map.Remap(borderImage);
    map.Remap(glowImage);
    map.Remap(panelImage);
    map.Remap(headerIconImage);
    map.Remap(headerText);
    map.Remap(playerCanvasGroup);
}

// Builds three separate templates: the popup itself, one row and one separator. The last two are
// not children of the popup; it only points to them and clones them per song. The colours given
// here are placeholders wherever InitializeView or a row's Initialize sets them later.
MusicPlayerPopupView& MusicPlayerPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("MusicPlayerPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    RectTransform& top = TemplateLayout::Stretch(TemplateLayout::Centred(root, "TopClickArea", {0, 0}, {0, 0}));
    // Fully transparent but a raycast target, so the area takes taps without being seen.
    PlayerFill(top, {0, 0, 0, 0}).SetRaycastTarget(true);
    auto& topButton = top.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    RectTransform& panel = TemplateLayout::Centred(root, "Panel", {0, -200}, {PANEL_WIDTH, 420});
    GameObject& panelObject = panel.GetGameObject();
    auto& group = panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    Image& panelImage = PlayerFill(panel, {1, 1, 1, 0.6f});
    panelImage.SetRaycastTarget(true);
    Image& border = PlayerFill(TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "Border", {0, 0}, {0, 0})), {1, 1, 1, 0.2f});
    Image& glow = PlayerFill(TemplateLayout::Centred(panelObject, "Glow", {0, 150}, {PANEL_WIDTH, 80}), {1, 1, 1, 0.25f});
    Image& headerIcon = PlayerFill(TemplateLayout::Centred(panelObject, "HeaderIcon", {-130, 180}, {24, 24}), {1, 1, 1, 1});
    headerIcon.SetSprite(TemplateIcons::Icon("music"));
    // The title begins where the song names do, clear of the icon on its left.
    Text& header = PlayerLabel(panelObject, "Header", {30, 180}, {260, 32}, 20);

    RectTransform& content = TemplateLayout::Centred(panelObject, "Content", {0, 150}, {PANEL_WIDTH - 20, 0});
    // With the pivot on the top edge, the content keeps its top at y 150 and grows downwards when
    // its height is set from the rows.
    content.SetPivot({0.5f, 1});

    GameObject& rowObject = GameObject::CreateTemplate("MusicRow");
    auto& rowRect = rowObject.AddComponent<RectTransform>();
    // Anchored and pivoted at the top centre, so a y of -offset puts the row's top edge exactly
    // that far below the content's top. The separator below is set up the same way.
    rowRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rowRect.SetPivot({0.5f, 1});
    rowRect.SetSizeDelta({PANEL_WIDTH - 20, ROW_HEIGHT});
    PlayerFill(rowRect, {1, 1, 1, 0}).SetRaycastTarget(true);
    auto& row = rowObject.AddComponent<MusicHolderView>();
    row.rectTransform = &rowRect;
    row.button = &rowObject.AddComponent<Lanmere::Tandrel::View::Button>();
    row.songNameText = &PlayerLabel(rowObject, "SongName", {20, 0}, {240, 28}, 18);
    // On the playing row the name moves up to y 10 and spans -4 to 24, while this line spans -24
    // to -4, so the two just meet. At y 0 the name would overlap it, which is why idle rows hide
    // it.
    row.playingText = &PlayerLabel(rowObject, "Playing", {20, -14}, {240, 20}, 12);
    row.icon = &PlayerFill(TemplateLayout::Centred(rowObject, "PlayIcon", {-140, 0}, {20, 20}), {1, 1, 1, 1});
    row.icon->SetSprite(TemplateIcons::Icon("play"));
    // Shares its centre with the play icon, so only one of the two should be active; it starts
    // switched off below.
    RectTransform& bars = TemplateLayout::Centred(rowObject, "Visualizer", {-140, 0}, {28, 24});
    auto& visualizer = bars.GetGameObject().AddComponent<AudioVisualizer>();
    // Three bars standing on the box's bottom edge, so that they grow upwards with the music.
    for (int i = 0; i < 3; ++i) {
        // The bars stand at x -8, 0 and 8; at 5 wide that leaves gaps of 3. A y of -12 is the
        // bottom edge of the 24-high box.
        RectTransform& barRect = TemplateLayout::Centred(bars.GetGameObject(), "Bar", {-8.0f + 8.0f * static_cast<float>(i), -12}, {5, 4});
        barRect.SetPivot({0.5f, 0});
        visualizer.bars.push_back(&barRect);
        visualizer.barsImages.push_back(&PlayerFill(barRect, {1, 1, 1, 1}));
    }
    // The row's box is 24 units tall; the gains are raised so that the bass and treble bars, whose
    // defaults leave them under a tenth and a third of the tallest, still move visibly at this size.
    visualizer.maxHeight = 24;
    visualizer.minHeight = 3;
    visualizer.globalSensitivity = 2.5f;
    visualizer.bassCutoff = 1;
    bars.GetGameObject().SetActive(false);
    row.audioVisualizer = &visualizer;

    GameObject& separatorObject = GameObject::CreateTemplate("Separator");
    auto& separatorRect = separatorObject.AddComponent<RectTransform>();
    separatorRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    separatorRect.SetPivot({0.5f, 1});
    separatorRect.SetSizeDelta({PANEL_WIDTH - 40, SEPARATOR_HEIGHT});
    auto& separator = separatorObject.AddComponent<SeparatorView>();
    separator.rectTransform = &separatorRect;
    separator.image = &PlayerFill(separatorRect, {1, 1, 1, 0.1f});

    auto& view = root.AddComponent<MusicPlayerPopupView>();
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.content = &content;
    view.rowTemplate = &row;
    view.separatorTemplate = &separator;
    view.topClickArea = &topButton;
    view.borderImage = &border;
    view.glowImage = &glow;
    view.panelImage = &panelImage;
    view.headerIconImage = &headerIcon;
    view.headerText = &header;
    view.playerCanvasGroup = &group;
    return view;
}

const MusicPlayerPopupView& MusicPlayerPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
