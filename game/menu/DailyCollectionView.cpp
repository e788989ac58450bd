/*
 * Builds and runs the collection screen: a scrolling grid of cards with a single-card layer above
 * it. MakeTemplate creates the object tree, and a clone gets its part pointers from the copy
 * constructor and then RemapReferences. Initialize stores the model, which the grid's callback
 * reads by index whenever it fills a card, so art that arrives later has to reach both the model
 * and the cards now in the pool. Taps move between grid and single card by handing raycast
 * blocking from one canvas group to the other. The animations share _sequence, so each one kills
 * its predecessor before it starts.
 */
#include "game/menu/DailyCollectionView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/menu/DailyCollectionCardView.h"
#include "game/menu/DailyCollectionScroll.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

// Both anchors are the same point, so the size delta is the rect's real size and the position is
// an offset from that point of the parent. The title, anchored at {0.5, 1} with position {0, -80},
// lies 80 units below the middle of the top edge.
RectTransform& CollectionAt(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Platform::Engine::Text& CollectionLabel(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                                        int fontSize) {
    auto& text = CollectionAt(parent, name, anchor, position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({0.1f, 0.1f, 0.1f, 1});
    // Labels let raycasts through, so a tap on the single card's title or description still
    // reaches the close button beneath it.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// Creates the siblings from back to front: background, collection, single card. The close button
// is made last but is a child of the collection, so it stays beneath the single card and fades
// with the collection's group.
DailyCollectionView& DailyCollectionView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("DailyCollectionView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyCollectionView>();
    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();

    Image& background = TemplateLayout::AddImage(panelObject, "Background", {0, 0}, {1, 1}, {0.96f, 0.94f, 0.9f, 1});
    // Taking raycasts here stops taps that hit no card or button from passing through the screen.
    background.SetRaycastTarget(true);
    view.backgroundCanvasGroup = &background.GetGameObject().AddComponent<CanvasGroup>();

    RectTransform& collection = TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "Collection", {0, 0}, {0, 0}));
    GameObject& collectionObject = collection.GetGameObject();
    view.cardCollectionCanvasGroup = &collectionObject.AddComponent<CanvasGroup>();
    view.titleText = &CollectionLabel(collectionObject, "Title", {0.5f, 1}, {0, -80}, {300, 40}, 28);
    view.descriptionText = &CollectionLabel(collectionObject, "Description", {0.5f, 1}, {0, -116}, {320, 28}, 16);
    view.emptyCollectionText = &CollectionLabel(collectionObject, "EmptyText", {0.5f, 0.5f}, {0, 0}, {300, 80}, 17);

    // The grid: three columns of card pictures in a vertical scroll view under the texts.
    RectTransform& scrollRect = TemplateLayout::Place(TemplateLayout::TemplateChild(collectionObject, "Scroll"), collectionObject,
                                                      {0, 0}, {1, 1});
    // The anchors fill the collection, so these offsets are insets: 24 units from the bottom and
    // 140 from the top. The description is centred 116 below the top and is 28 high, so it ends at
    // 130 and leaves a gap of 10 above the grid.
    scrollRect.SetOffsetMin({0, 24});
    scrollRect.SetOffsetMax({0, -140});
    GameObject& scrollObject = scrollRect.GetGameObject();
    view.scrollViewCanvasGroup = &scrollObject.AddComponent<CanvasGroup>();
    // Fully transparent, but it gives the scroll area a surface for raycasts, so a drag that
    // starts between two cards can still scroll.
    scrollObject.AddComponent<Image>().SetColor({1, 1, 1, 0});
    auto& scroll = scrollObject.AddComponent<Platform::Engine::ScrollRect>();
    GameObject& contentObject = TemplateLayout::TemplateChild(scrollObject, "Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    // Stretched across the width and pinned to the top edge, with the pivot at the top left, so
    // that added height extends the content downwards and the first row stays in place.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    GameObject& card = TemplateLayout::TemplateChild(scrollObject, "CardTemplate");
    card.AddComponent<RectTransform>().SetSizeDelta({98, 146});
    auto& cardView = card.AddComponent<DailyCollectionCardView>();
    cardView._image = &card.AddComponent<Image>();
    cardView._button = &card.AddComponent<Lanmere::Tandrel::View::Button>();
    // Inactive so that the template card itself isn't shown; the grid receives it as its
    // itemTemplate.
    card.SetActive(false);
    auto& grid = scrollObject.AddComponent<DailyCollectionScroll>();
    grid.scrollRect = &scroll;
    grid.content = &content;
    grid.itemTemplate = &cardView;
    // Three cards of 98 take 294 units, so with this padding the columns need at least 28 + 294 =
    // 322 units of width, plus any gaps between them.
    grid.paddingLeft = 28;
    view.collectionScroll = &grid;

    // The single card, over everything, closed by a tap anywhere.
    RectTransform& single = TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "SingleCard", {0, 0}, {0, 0}));
    GameObject& singleObject = single.GetGameObject();
    view.singleCardCanvasGroup = &singleObject.AddComponent<CanvasGroup>();
    Image& tap = TemplateLayout::AddImage(singleObject, "TapToClose", {0, 0}, {1, 1}, {0.96f, 0.94f, 0.9f, 0.96f});
    tap.SetRaycastTarget(true);
    view.tapToCloseButton = &tap.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    RectTransform& picture = CollectionAt(singleObject, "Picture", {0.5f, 0.5f}, {0, 50}, {220, 326});
    view.singleCardImage = &picture.GetGameObject().AddComponent<Image>();
    // The picture lies over the tap area, so it must let raycasts through, or a tap on the card
    // itself would not close it.
    view.singleCardImage->SetRaycastTarget(false);
    // The picture is centred at 50 and 326 high, so its lower edge is at 50 - 163 = -113. The
    // title's upper edge is at -140 + 17 = -123, which leaves 10 units between them. Resizing the
    // picture means moving the texts below it.
    view.singleCardTitle = &CollectionLabel(singleObject, "CardTitle", {0.5f, 0.5f}, {0, -140}, {320, 34}, 24);
    view.singleCardDescription = &CollectionLabel(singleObject, "CardDescription", {0.5f, 0.5f}, {0, -184}, {320, 48}, 15);
    view.tapToCloseText = &CollectionLabel(singleObject, "TapToCloseText", {0.5f, 0}, {0, 60}, {320, 30}, 16);
    // Starts inactive: OnCardClicked switches it on, and the end of the animation back to the grid
    // switches it off.
    singleObject.SetActive(false);

    // The way back to the daily popup, at the top left, with the title area: it fades out and takes
    // no taps while a single card is shown, which a tap anywhere closes.
    RectTransform& closeRect = CollectionAt(collectionObject, "CloseButton", {0, 1}, {36, -44}, {44, 44});
    GameObject& closeObject = closeRect.GetGameObject();
    auto& close = closeObject.AddComponent<IconButtonView>();
    close.selfRectTransform = &closeRect;
    close.backGroundRectTransform = &closeRect;
    close.backgroundImage = &closeObject.AddComponent<Image>();
    // An alpha of one step in 255 is practically invisible; the image is there to give the button
    // its 44 by 44 area.
    close.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    close.button = &closeObject.AddComponent<Lanmere::Tandrel::View::Button>();
    close.backgroundColorImage = &TemplateLayout::AddImage(closeObject, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    close.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::Circle(44)));
    // The anchors run from 0.22 to 0.78 of the button, so the icon is 0.56 × 44, about 24.6 units,
    // and stays centred if the button's size changes.
    close.iconImage = &TemplateLayout::AddImage(closeObject, "Icon", {0.22f, 0.22f}, {0.78f, 0.78f}, {0.1f, 0.1f, 0.1f, 1});
    close.iconImage->SetSprite(TemplateIcons::Icon("close"));
    closeObject.SetActive(false);
    view.closeButton = &close;
    return view;
}

const DailyCollectionView& DailyCollectionView::Template() { return Platform::Engine::MemoTemplate<&MakeTemplate>(); }

// The copied pointers still name the source's parts until RemapReferences runs. A new part needs a
// line in both places: without the one here it isn't copied, and without the other the clone would
// drive the source's object. State such as _closeWired is left out, so the copy wires its own
// close button.
DailyCollectionView::DailyCollectionView(const DailyCollectionView& other)
    : Cloneable(other),
      collectionScroll(other.collectionScroll),
      cardCollectionCanvasGroup(other.cardCollectionCanvasGroup),
      singleCardCanvasGroup(other.singleCardCanvasGroup),
      backgroundCanvasGroup(other.backgroundCanvasGroup),
      scrollViewCanvasGroup(other.scrollViewCanvasGroup),
      tapToCloseButton(other.tapToCloseButton),
      tapToCloseText(other.tapToCloseText),
      singleCardImage(other.singleCardImage),
      singleCardTitle(other.singleCardTitle),
      singleCardDescription(other.singleCardDescription),
      emptyCollectionText(other.emptyCollectionText),
      titleText(other.titleText),
      descriptionText(other.descriptionText) {}

void DailyCollectionView::Initialize(const DailyCollectionViewModel& model) {
    // Stored before the grid is set up, because the item count and the callback below both read
    // the member, not the parameter.
    _model = model;
    if (collectionScroll != nullptr) {
        // The callback looks the item up in _model each time a card is filled. A picture stored by
        // UpdateViewModel while its card is scrolled out of sight therefore appears when that card
        // is filled again. It captures this, so the grid must not call it after the view is gone.
        collectionScroll->Initialize(static_cast<std::int32_t>(_model.Items.size()), [this](DailyCollectionCardView& card, std::int32_t index) {
            if (index < 0 || index >= static_cast<std::int32_t>(_model.Items.size())) return;
            const DailyCollectionItem& item = _model.Items[static_cast<std::size_t>(index)];
            // The tap passes on the card's own item as it is at that moment, so art that SetImage
            // delivered after Setup is also what the single card shows.
            card.Setup({item.id, item.sprite}, [this](const DailyCollectionData& data) { OnCardClicked({data.id, data.sprite}); });
        });
    }
    if (emptyCollectionText != nullptr) emptyCollectionText->GetGameObject().SetActive(_model.Items.empty());
    if (singleCardCanvasGroup != nullptr) {
        // The single card's layer lies over the grid, so it must not block raycasts until a card
        // is opened, or it would take the grid's taps.
        singleCardCanvasGroup->SetBlocksRaycasts(false);
        singleCardCanvasGroup->SetInteractable(false);
    }
    if (titleText != nullptr) titleText->SetText(_model.TextData.Title);
    if (descriptionText != nullptr) descriptionText->SetText(_model.TextData.Description);
    if (emptyCollectionText != nullptr) emptyCollectionText->SetText(_model.TextData.EmptyDescription);
    if (tapToCloseText != nullptr) {
        tapToCloseText->SetText(_model.TextData.TapToClose);
        tapToCloseText->SetColor(_model.ColorData.DarkPrimary);
    }
    if (titleText != nullptr) titleText->SetColor(_model.ColorData.DarkHighContrastPrimary);
    if (descriptionText != nullptr) descriptionText->SetColor(_model.ColorData.DarkPrimary);
    if (emptyCollectionText != nullptr) emptyCollectionText->SetColor(_model.ColorData.DarkPrimary);
}

// Changes only the stored item, not what is on screen. An index outside the list is ignored: with
// three items, 0 to 2 are accepted and -1 or 3 does nothing.
void DailyCollectionView::UpdateViewModel(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    if (dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_model.Items.size())) return;
    _model.Items[static_cast<std::size_t>(dataIndex)].sprite = std::move(sprite);
}

void DailyCollectionView::UpdateItemImage(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    // Passes a copy of the pointer, since the loop below still needs the sprite.
    UpdateViewModel(dataIndex, sprite);
    // The range is checked again because UpdateViewModel returns silently on a bad index, and the
    // lookup of the id below would then read outside the list.
    if (collectionScroll == nullptr || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_model.Items.size())) return;
    // The pool's views are reused as the grid scrolls: the one showing this card takes the picture.
    const std::int32_t id = _model.Items[static_cast<std::size_t>(dataIndex)].id;
    // Matches by id because a pool position says nothing about the item shown there: after
    // scrolling, the first pooled card may hold the thirteenth item. If no card holds the id, the
    // model's copy is enough, as the card takes it when it is next filled.
    for (DailyCollectionCardView* card : collectionScroll->poolItems()) {
        if (card != nullptr && card->Id() == id) card->SetImage(sprite);
    }
}

// The values are matched to the model's fields by position. All four are CanvasGroup pointers, so
// a swapped pair would still compile and fade the wrong part.
DailyPuzzlePanelAnimationModel DailyCollectionView::PanelModel() const {
    return {backgroundCanvasGroup, scrollViewCanvasGroup, cardCollectionCanvasGroup, singleCardCanvasGroup};
}

void DailyCollectionView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IDailyCollectionView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // Ends whatever animation is still running, so that two sequences don't drive the same canvas
    // groups at once.
    _sequence.Kill();
    _sequence = _panelAnimation.AnimateCollectionPopupOpening(PanelModel());
}

void DailyCollectionView::AnimatePopupClosing(Action onComplete) {
    _sequence.Kill();
    _sequence = _panelAnimation.AnimateCollectionPopupClosing(PanelModel());
    // The callback moves into the sequence's completion handler, so the caller hears back when the
    // closing animation completes, not when this method returns.
    _sequence.OnComplete([onComplete = std::move(onComplete)] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
}

void DailyCollectionView::OnEnable() {
    IDailyCollectionView::OnEnable();
    // OnEnable can run many times for one view, and the flag keeps the button at a single
    // listener. With no button the flag stays false, so a later enabling can still wire it.
    if (_closeWired || tapToCloseButton == nullptr) return;
    _closeWired = true;
    tapToCloseButton->ButtonClickEvent += TANDREL_LISTENER(this, &DailyCollectionView::OnSingleCardClosed);
}

void DailyCollectionView::OnCardClicked(const DailyCollectionItem& item) {
    // The grid stops taking taps before the animation starts, so a second card can't be opened
    // during the switch.
    if (cardCollectionCanvasGroup != nullptr) cardCollectionCanvasGroup->SetBlocksRaycasts(false);
    if (singleCardCanvasGroup != nullptr) {
        singleCardCanvasGroup->SetBlocksRaycasts(true);
        singleCardCanvasGroup->SetInteractable(true);
        // Made active before the animation begins, because an inactive object would not be drawn
        // while it fades in.
        singleCardCanvasGroup->GetGameObject().SetActive(true);
    }
    if (singleCardImage != nullptr) singleCardImage->SetSprite(item.sprite);
    if (_model.GetLocalizationData) {
        // Texts are looked up by id at the tap, so the items themselves carry only an id and a
        // sprite.
        const DailyCardLocalizationData texts = _model.GetLocalizationData(item.id);
        if (singleCardTitle != nullptr) singleCardTitle->SetText(texts.Title);
        if (singleCardDescription != nullptr) singleCardDescription->SetText(texts.Description);
    }
    _singleCardShown = true;
    _sequence.Kill();
    // The empty callback means nothing is left to do at the end, unlike the way back, which has an
    // object to switch off.
    _sequence = _panelAnimation.AnimateSwitchToSingleCardView(PanelModel(), {});
}

void DailyCollectionView::OnSingleCardClosed() {
    // Lets one close through for each opened card: a second tap during the fade finds the flag
    // cleared and doesn't restart the animation.
    if (!_singleCardShown) return;
    _singleCardShown = false;
    // Raycasts go back to the grid at once, so it takes taps again while the single card is still
    // fading.
    if (cardCollectionCanvasGroup != nullptr) cardCollectionCanvasGroup->SetBlocksRaycasts(true);
    if (singleCardCanvasGroup != nullptr) {
        singleCardCanvasGroup->SetBlocksRaycasts(false);
        singleCardCanvasGroup->SetInteractable(false);
    }
    _sequence.Kill();
    // Copied to a local so that the callback captures just this pointer and not the whole view.
    CanvasGroup* single = singleCardCanvasGroup;
    _sequence = _panelAnimation.AnimateSwitchToCollectionView(PanelModel(), [single] {
        // Switched off in the callback and not above, since the card has to stay active to be seen
        // fading out.
        if (single != nullptr) single->GetGameObject().SetActive(false);
    });
}

void DailyCollectionView::OnDestroy() {
    // Killed before the base class tears down, so the animation doesn't go on changing canvas
    // groups that are being destroyed.
    _sequence.Kill();
    IDailyCollectionView::OnDestroy();
}

// Turns the pointers taken over by the copy constructor from the source's parts to the clone's
// own. The base class goes first and handles the references it holds itself.
void DailyCollectionView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyCollectionView::RemapReferences(map);
    map.Remap(collectionScroll);
    map.Remap(cardCollectionCanvasGroup);
    map.Remap(singleCardCanvasGroup);
    map.Remap(backgroundCanvasGroup);
    map.Remap(scrollViewCanvasGroup);
    map.Remap(tapToCloseButton);
    map.Remap(tapToCloseText);
    map.Remap(singleCardImage);
    map.Remap(singleCardTitle);
    map.Remap(singleCardDescription);
    map.Remap(emptyCollectionText);
    map.Remap(titleText);
    map.Remap(descriptionText);
}

}  // namespace Game
