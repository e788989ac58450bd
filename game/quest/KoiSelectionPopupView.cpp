/*
 * Builds the popup's object tree in code, then drives it for one opening: grid cells, header koi,
 * texts and the entrance of the cards. Initialize hands over the data first, and the scroll then
 * asks OnCardUpdateCallback to fill each cell it reuses. A tap runs from the card to
 * OnCardSelected and on to the controller's callback, which comes back through DeselectCards and
 * SelectCard to change the cards' look. _selectedFishId ties these together: it filters repeated
 * taps and tells a recycled card whether to appear chosen.
 */
#include "game/quest/KoiSelectionPopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiView.h"
#include "game/presentation/PresentationTweens.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/quest/KoiCollectionScroll.h"
#include "game/quest/KoiInventoryHolderView.h"
#include "game/quest/KoiSelectionCard.h"
#include "game/quest/KoiSelectionViewModel.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::SkeletonAnimation;

// Multiplied into the same koi skin as the header koi wears, so a dark, part-transparent colour is
// enough to make a shadow of it.
constexpr Platform::Engine::Color HEADER_SHADOW_TINT{0.02f, 0.09f, 0.12f, 0.45f};

// Reads the colour back and changes its alpha alone, so the description keeps its pale blue while
// it fades. A missing text is skipped.
void SelectionTextAlpha(Platform::Engine::Text* text, float alpha) {
    if (text == nullptr) return;
    Platform::Engine::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

// Used for both the panel's size and FitInParent's reference width; the two must stay equal for
// the fit to scale from the real width.
constexpr float PANEL_WIDTH = 390;

// The pointers stored on the view lead into the template's own tree. A clone needs them
// redirected, which RemapReferences does.
KoiSelectionPopupView& MakeSelectionTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("KoiSelectionPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<KoiSelectionPopupView>();
    // The deep water behind, which also keeps taps from the quest popup.
    view.backgroundImage = &AddImage(root, "Background", {0, 0}, {1, 1}, {0.01f, 0.09f, 0.13f, 0.94f});
    view.backgroundImage->SetRaycastTarget(true);
    // A phone-wide column the whole height of the screen, centred on a wide window (its close button
    // stays by the cards) and narrowed with the screen on a narrower one.
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {PANEL_WIDTH, 0});
    // The anchors meet in x and span the parent in y, so in the size below 390 is the full width
    // while 0 means exactly the parent's height.
    panel.SetAnchors({0.5f, 0}, {0.5f, 1});
    panel.SetSizeDelta({PANEL_WIDTH, 0});
    auto& fit = panel.GetGameObject().AddComponent<FitInParent>();
    fit.referenceWidth = PANEL_WIDTH;
    fit.referenceHeight = 1;
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();

    // The header: the chosen koi over its shadow and glow, its name and description.
    RectTransform& header = Place(TemplateChild(panelObject, "Header"), panelObject, {0.5f, 1}, {0.5f, 1});
    header.SetSizeDelta({360, 300});
    header.SetPivot({0.5f, 1});
    header.SetAnchoredPosition({0, -40});
    GameObject& headerObject = header.GetGameObject();
    view.koiHighlightImage = &AddImage(headerObject, "KoiHighlight", {0.25f, 0.42f}, {0.75f, 1}, {0.45f, 0.85f, 0.95f, 0.22f});
    view.koiHighlightImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(96)));
    // The 1.6 scale sits on the stage, so koi and shadow grow together: 100 x 170 becomes 160 x
    // 272, and the shadow's offset of (5, -8) becomes (8, -12.8).
    RectTransform& koiStage = Centred(headerObject, "KoiStage", {0, 60}, {100, 170});
    koiStage.SetLocalScale({1.6f, 1.6f, 1});
    // The shadow is made before the koi, so that the koi lies over it.
    view.headerKoiShadowGraphic = &KoiInventoryHolderView::MakeCardKoi(koiStage.GetGameObject(), "HeaderKoiShadow", {5, -8});
    view.headerKoiGraphic = &KoiInventoryHolderView::MakeCardKoi(koiStage.GetGameObject(), "HeaderKoi", {0, 0});
    view.titleText = &CentredText(headerObject, "Title", {0, -80}, {340, 36}, 26);
    view.descriptionText = &CentredText(headerObject, "Description", {0, -122}, {330, 46}, 15);
    view.descriptionText->SetColor({0.8f, 0.95f, 1, 1});

    // The grid of cards, three to a row, under the header.
    RectTransform& scrollRect = Place(TemplateChild(panelObject, "Scroll"), panelObject, {0.5f, 0}, {0.5f, 1});
    scrollRect.SetOffsetMin({-172, 24});
    // The header starts 40 below the panel's top and is 300 high, so it ends at 340; beginning the
    // scroll at 350 leaves a gap of 10. Change these numbers together.
    scrollRect.SetOffsetMax({172, -350});
    GameObject& scrollObject = scrollRect.GetGameObject();
    // An image with alpha 0 gives the scroll area a surface of its own, so a drag that starts
    // between two cards can still move the grid.
    scrollObject.AddComponent<Image>().SetColor({1, 1, 1, 0});
    auto& scroll = scrollObject.AddComponent<Platform::Engine::ScrollRect>();
    GameObject& contentObject = TemplateChild(scrollObject, "Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    // Anchored and pivoted at the top, the content grows downwards and the first row stays at the
    // top edge.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    auto& grid = scrollObject.AddComponent<KoiCollectionScroll>();
    grid.scrollRect = &scroll;
    grid.content = &content;
    grid.itemTemplate = &KoiSelectionCard::Template();
    // Across, the left padding of 20, three cards of 98 and two gaps of 10 take 334 of the
    // scroll's 344, so a fourth column would not fit.
    grid.columns = KoiSelectionPopupView::COLUMNS_PER_ROW;
    grid.itemSize = {98, 146};
    grid.spacing = 10;
    grid.paddingLeft = 20;
    view.koiCollectionScroll = &grid;

    // The way back to the quest popup, top right, shown with the popup.
    IconButtonView& close = MakeRoundCloseButton(panelObject, {0, 0}, view.backButtonColor);
    if (RectTransform* closeRect = close.GetGameObject().GetRectTransform()) {
        closeRect->SetAnchors({1, 1}, {1, 1});
        closeRect->SetAnchoredPosition({-36, -44});
    }
    close.GetGameObject().SetActive(true);
    view.closeButton = &close;
    return view;
}

}  // namespace

// Runs the builder anew, so two calls give two separate trees; Template goes through the memo
// instead.
KoiSelectionPopupView& KoiSelectionPopupView::MakeTemplate() { return MakeSelectionTemplate(); }

const KoiSelectionPopupView& KoiSelectionPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeSelectionTemplate>(); }

// The dispatcher may stay null; OnCardSelected checks it before reporting.
void KoiSelectionPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_analyticsEventDispatcher, false);
    BaseView::Inject(in);
}

// The lists and callbacks are copied because the controller's model is a local that is gone once
// its OnBuild returns. The skeleton config is kept as a pointer and has to outlive the view.
void KoiSelectionPopupView::Initialize(const KoiSelectionViewModel& viewModel) {
    _fishes = viewModel.Fishes;
    _fishIdsInPond = viewModel.FishIdsInPond;
    _onCardSelected = viewModel.OnCardSelected;
    _onShowKoiFishButtonPressed = viewModel.OnShowKoiFishButtonPressed;
    _fishSkeletonConfig = viewModel.FishSkeletonConfig;
    if (koiCollectionScroll == nullptr) return;
    koiCollectionScroll->paddingTop = 0;
    // The scroll gets 3 x 1000 = 3000 cells however many koi there are. The fields above are set
    // first because the callback reads them whenever a cell is filled.
    koiCollectionScroll->Initialize(COLUMNS_PER_ROW * VIRTUAL_ROW_COUNT,
                                    [this](KoiSelectionCard& card, std::int32_t index) { OnCardUpdateCallback(card, index); });
}

// A reused card may still carry another koi's state, so everything is worked out again from the
// index and the current choice.
void KoiSelectionPopupView::OnCardUpdateCallback(KoiSelectionCard& card, std::int32_t dataIndex) {
    // With five koi, indices 0 to 4 show fish and 5 onwards become placeholders. The size is cast
    // to signed to match the index, and a null entry in the list also gives a placeholder.
    if (dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_fishes.size()) || _fishes[static_cast<std::size_t>(dataIndex)] == nullptr) {
        card.ConfigureAsPlaceholder();
        return;
    }
    const std::int32_t fishId = _fishes[static_cast<std::size_t>(dataIndex)]->fishId;
    const std::string skin = _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(fishId)) : std::string();
    // The flags are, in order: chosen, already in the pond, rise when chosen (needs at least two
    // koi) and "new" badge, which is off here. Comparing ids lets a chosen card that scrolled away
    // come back as chosen. Taps pass through this view, while the "show" button calls the
    // controller's callback directly.
    card.ConfigureAsKoi(fishId, skin, fishId == _selectedFishId, _fishIdsInPond.contains(fishId), _fishes.size() > 1, false,
                        [this](std::int32_t id) { OnCardSelected(id); }, _onShowKoiFishButtonPressed);
}

void KoiSelectionPopupView::OnCardSelected(std::int32_t fishId) {
    Lanmere::Corvane::Core::Log::Warning("KoiSelectionPopupView", "Index fish card selected : " + std::to_string(fishId));
    // A second tap on the chosen koi stops here, after the log line but before analytics and the
    // controller.
    if (fishId == _selectedFishId) return;
    // Stored before the callback, since the controller calls back into this view and a card filled
    // meanwhile must already see the new choice.
    _selectedFishId = fishId;
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKoiSelected(fishId);
    if (_onCardSelected) _onCardSelected(fishId);
}

void KoiSelectionPopupView::ChangeHeaderKoiGraphic(const std::string& skinName) {
    for (Platform::Engine::SkeletonGraphic* graphic : {headerKoiGraphic, headerKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = graphic != nullptr ? graphic->skeleton : nullptr;
        // SetSkin returns false for a name it can't apply; the fallback skin then replaces it, so
        // the koi doesn't keep the previous skin.
        if (skeleton != nullptr && !skeleton->SetSkin(skinName)) skeleton->SetSkin(KoiView::FALLBACK_SKIN);
    }
    if (headerKoiShadowGraphic != nullptr && headerKoiShadowGraphic->skeleton != nullptr) headerKoiShadowGraphic->skeleton->color = HEADER_SHADOW_TINT;
}

void KoiSelectionPopupView::SetTexts(const std::string& title, const std::string& description) {
    // A fade still running would go on writing its own alpha over the 1 set below.
    _textSequence.Kill();
    if (titleText != nullptr) titleText->SetText(title);
    if (descriptionText != nullptr) descriptionText->SetText(description);
    SelectionTextAlpha(titleText, 1);
    SelectionTextAlpha(descriptionText, 1);
}

// SetTexts swaps the strings at once and ends any earlier fade; both texts then go clear and fade
// in together from time 0. A quick second choice therefore restarts the fade with the new words.
void KoiSelectionPopupView::UpdateTexts(const std::string& title, const std::string& description) {
    SetTexts(title, description);
    _textSequence = Platform::Tween::NewSequence();
    for (Platform::Engine::Text* text : {titleText, descriptionText}) {
        if (text == nullptr) continue;
        SelectionTextAlpha(text, 0);
        _textSequence.Insert(0, PresentationTweens::GraphicAlpha(text, 1, TEXT_FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
}

void KoiSelectionPopupView::SelectCard(std::int32_t fishId, bool isSelectedFish, bool isFishInSelectedInventory) {
    // Kept even when no pooled card shows this fish: the card is then drawn as chosen once it
    // scrolls in.
    _selectedFishId = fishId;
    if (koiCollectionScroll == nullptr) return;
    for (KoiSelectionCard* card : koiCollectionScroll->poolItems()) {
        // Inactive pool cards are passed over, as they may still hold the id of a fish they showed
        // earlier.
        if (card != nullptr && card->GetGameObject().ActiveInHierarchy() && card->FishId == fishId) {
            card->SelectCard(isSelectedFish, isFishInSelectedInventory);
        }
    }
}

// Resets the look of the visible koi cards but leaves _selectedFishId alone, so a SelectCard call
// is expected to follow.
void KoiSelectionPopupView::DeselectCards() {
    if (koiCollectionScroll == nullptr) return;
    for (KoiSelectionCard* card : koiCollectionScroll->poolItems()) {
        if (card == nullptr || !card->GetGameObject().ActiveInHierarchy() || card->IsPlaceholder()) continue;
        card->DeselectCard(false);
        card->SetCardToStatic();
    }
}

// Looks through the active pooled cards, so a koi scrolled out of the pool gives null even though
// it is collected.
KoiSelectionCard* KoiSelectionPopupView::GetCardByFishId(std::int32_t fishId) const {
    if (koiCollectionScroll == nullptr) return nullptr;
    for (KoiSelectionCard* card : koiCollectionScroll->poolItems()) {
        if (card != nullptr && card->GetGameObject().ActiveInHierarchy() && card->FishId == fishId) return card;
    }
    return nullptr;
}

// Goes by pool order and not by a badge: the first active card that holds a koi is returned, or
// null if there is none.
KoiSelectionCard* KoiSelectionPopupView::GetFirstNewCard() const {
    if (koiCollectionScroll == nullptr) return nullptr;
    for (KoiSelectionCard* card : koiCollectionScroll->poolItems()) {
        if (card != nullptr && card->GetGameObject().ActiveInHierarchy() && !card->IsPlaceholder()) return card;
    }
    return nullptr;
}

Platform::Engine::RectTransform* KoiSelectionPopupView::GetCloseButtonTransform() const {
    return closeButton != nullptr ? closeButton->GetGameObject().GetRectTransform() : nullptr;
}

void KoiSelectionPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // The cards wait clear and then rise into place one after another.
    _opening.Kill();
    _opening = Platform::Tween::NewSequence();
    if (koiCollectionScroll == nullptr) return;
    int index = 0;
    for (KoiSelectionCard* card : koiCollectionScroll->poolItems()) {
        if (card == nullptr) continue;
        // Cleared right away, as the callbacks below come 0.4 s later and the cards would
        // otherwise be visible until then.
        card->SetInitialValues(0);
        // The card may be destroyed before the callback fires, so it is held through an ObjectRef
        // and tested at that time.
        const Platform::Engine::ObjectRef<KoiSelectionCard> target(card);
        const int at = index++;
        // The callbacks share one start time; the stagger comes from the index passed to the card.
        // It counts non-null cards only, so a gap in the pool leaves no gap in the rhythm.
        _opening.InsertCallback(CARDS_IN_AT, [target, at] {
            if (target) target.Get()->AnimateHolderInOut(CARDS_IN_SECONDS, 1, at, nullptr);
        });
    }
}

void KoiSelectionPopupView::OnDestroy() {
    // The sequences act on this view's texts and cards, so they are stopped before the base tears
    // down.
    _textSequence.Kill();
    _opening.Kill();
    BasePopupView::OnDestroy();
}

// The default copy constructor leaves a clone's pointers on the template's children. A new pointer
// field of this class that the builder fills needs a line here too, or clones would change the
// template.
void KoiSelectionPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(koiCollectionScroll);
    map.Remap(headerKoiGraphic);
    map.Remap(headerKoiShadowGraphic);
    map.Remap(backgroundImage);
    map.Remap(koiHighlightImage);
}

}  // namespace Game
