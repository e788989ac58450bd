/*
 * Builds the extra-words popup and fills it from its model. MakeTemplate lays out the panel and a
 * separate row template; InitializeView clones one row per word, writes the texts and colours
 * them. The rows are kept in _displays, which AnimatePopupOpening reads, so the view has to be
 * initialized before it opens for its words to join the animation. The running animation is held
 * in _opening and is killed when the popup is destroyed.
 */
#include "game/economy/ExtraWordPopupView.h"

#include <cmath>
#include <memory>
#include <string>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/animations/ExtraWordsPanelAnimation.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/PopupViewParts.h"
#include "game/presentation/AnimationConfig.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextSpriteAsset.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// "#RRGGBBAA" of the colour.
std::string HexRGBA(Platform::Engine::Color color) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // The clamp keeps both digit indexes within 0 to 15. A channel of 0.5 gives 127.5, which
        // rounds to 128; 128 / 16 is 8 and 128 % 16 is 0, so it is written as 80.
        const int value = static_cast<int>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
        text += DIGITS[value / 16];
        text += DIGITS[value % 16];
    }
    return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text is not expanded again. The searched text must not be empty, as an empty one
    // matches at every position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void ExtraWordDisplayView::SetText(const std::string& text) {
    if (WordText != nullptr) WordText->SetText(text);
}

void ExtraWordDisplayView::SetColor(Platform::Engine::Color color) {
    if (WordText != nullptr) WordText->SetColor(color);
}

void ExtraWordDisplayView::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(WordText); }

void ExtraWordPopupView::Inject(Lanmere::Tandrel::Injector& in) { IExtraWordPopupView::Inject(in); }

std::string ExtraWordPopupView::GetCoinPriceTextWithIcon(std::int32_t amount) const {
    const Platform::Engine::Color reward =
        // Strong on the popup's light panel.
        colorProvider != nullptr ? colorProvider->GetColor(ColorType::DarkMediumContrastPrimary, Alpha::Alpha100)
                                 : Platform::Engine::Color{1, 1, 1, 1};
    const std::string colour = HexRGBA(reward);
    std::string icon = COIN_ICON_TEXT;
    // Where the icon's text names opaque white, it takes the reward colour instead, so the coin
    // matches the number beside it.
    ReplaceAll(icon, "#FFFFFFFF", colour);
    return "<b><color=" + colour + ">" + std::to_string(amount) + "</b></color> " + icon;
}

void ExtraWordPopupView::InitializeView(const ExtraWordPopupModel& model) {
    const Platform::Engine::Color wordColor =
        colorProvider != nullptr ? colorProvider->GetColor(ColorType::LightOnPrimary, Alpha::Alpha100) : Platform::Engine::Color{1, 1, 1, 1};
    GameObject* parent = holder != nullptr ? &holder->GetGameObject() : nullptr;
    for (const std::string& word : model.extraWords) {
        if (wordDisplayTemplate == nullptr) break;
        ExtraWordDisplayView& display = GameObject::Instantiate(*wordDisplayTemplate, parent);
        if (auto* rect = display.GetGameObject().GetComponent<RectTransform>()) {
            // Uses the row count before this row is added. With a row height of h the centres lie
            // at -h/2, -3h/2 and -5h/2, stacking downwards from the holder's top edge, where the
            // row template is anchored.
            rect->SetAnchoredPosition({0, -WORD_ROW_HEIGHT / 2 - WORD_ROW_HEIGHT * static_cast<float>(_displays.size())});
        }
        display.SetText(word);
        display.SetColor(wordColor);
        // Adding the row here moves the next one down a place and hands this one to the opening
        // animation.
        _displays.push_back(&display);
    }
    if (emptyText != nullptr) {
        // Decided by the rows on show, not by the model's word list, and only when the model
        // supplies a line to show.
        const bool empty = _displays.empty() && !model.emptyListText.empty();
        emptyText->GetGameObject().SetActive(empty);
        emptyText->SetText(empty ? model.emptyListText : std::string());
    }
    const std::string price = GetCoinPriceTextWithIcon(model.rewardAmount);
    std::string subtitle = model.subTitleText;
    // The price takes the place of each @ in the localized subtitle, so a translation can put the
    // amount wherever its sentence needs it. A subtitle without one is shown unchanged.
    ReplaceAll(subtitle, "@", price);
    if (titleText != nullptr) titleText->SetText(model.headerText);
    if (subtitleText != nullptr) subtitleText->SetText(subtitle);
    // Without a colour provider the texts are already in place and the parts below keep their
    // template colours.
    if (colorProvider == nullptr) return;
    if (titleText != nullptr) titleText->SetColor(colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100));
    if (subtitleText != nullptr) subtitleText->SetColor(colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100));
    if (holderImage != nullptr) holderImage->SetColor(colorProvider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha60));
    if (emptyText != nullptr) emptyText->SetColor(colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100));
}

void ExtraWordPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IExtraWordPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    ExtraWordsPanelAnimationModel model;
    model.extraWordsBg = holderImage;
    model.titleText = titleText;
    model.subTitleText = subtitleText;
    if (closeButton != nullptr) {
        model.panelCloseButtonRt = closeButton->GetGameObject().GetComponent<RectTransform>();
        model.panelCloseButtonIconImage = closeButton->iconImage;
        model.panelCloseButtonImage = closeButton->backgroundColorImage;
    }
    // Without a config the model keeps its default preset for the close button.
    if (animationConfig != nullptr) model.panelCloseButtonScaleInPreset = animationConfig->emphasizedAppearAnimation;
    // Takes the rows that InitializeView made; called before it, this loop would add no words.
    for (ExtraWordDisplayView* display : _displays) model.words.push_back(display->WordText);
    // The empty holder's line fades in as the words would.
    if (emptyText != nullptr && emptyText->GetGameObject().ActiveSelf()) model.words.push_back(emptyText);
    model.fadePanel = fadeView;
    // Kept as a member so that OnDestroy can stop it if the popup goes away while still opening.
    _opening = ExtraWordsPanelAnimation::AnimateExtraWordsPanelIn(model);
}

void ExtraWordPopupView::OnDestroy() {
    // Killed before the base class tears down, so the animation can't go on to move or colour
    // parts of a destroyed popup.
    _opening.Kill();
    IExtraWordPopupView::OnDestroy();
}

void ExtraWordPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The base remaps the references it holds, and the lines below add this class's own parts. The
    // row template is not among them: it stands outside the popup's tree, so clones go on sharing
    // it.
    IExtraWordPopupView::RemapReferences(map);
    map.Remap(holder);
    map.Remap(holderImage);
    map.Remap(titleText);
    map.Remap(subtitleText);
    map.Remap(emptyText);
}

ExtraWordPopupView& ExtraWordPopupView::MakeTemplate() {
    // Static, so a later call reuses the row template; it is built again only if the reference has
    // become null.
    static Platform::Engine::ObjectRef<ExtraWordDisplayView> display;
    if (display == nullptr) {
        GameObject& word = GameObject::CreateTemplate("ExtraWordDisplayView");
        auto& rect = word.AddComponent<RectTransform>();
        // Anchored to the middle of the parent's top edge, which is why InitializeView places rows
        // at negative heights.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetSizeDelta({260, WORD_ROW_HEIGHT});
        auto& text = word.AddComponent<Platform::Engine::Text>();
        text.SetFontSize(18);
        text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        auto& view = word.AddComponent<ExtraWordDisplayView>();
        // Rows cloned from this template get their own text through
        // ExtraWordDisplayView::RemapReferences.
        view.WordText = &text;
        display = &view;
    }

    GameObject& root = GameObject::CreateTemplate("ExtraWordPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta({330, 480});
    auto& panelFill = panelObject.AddComponent<Image>();
    // The shape is drawn at the panel's own 330 by 480, so the rounded corners are not stretched.
    // Change this size together with the size delta above.
    panelFill.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(330, 480, 28)));
    // InitializeView leaves this colour alone. The dark title, subtitle and price colours it picks
    // are meant to be read against it.
    panelFill.SetColor({0.93f, 0.95f, 0.97f, 1});
    panelFill.SetRaycastTarget(true);

    // Heights are measured from the panel's centre, with its top at 240. The title spans 216 to
    // 176, the subtitle 173 to 123 and the word holder 110 to -190, so making one taller means
    // moving its neighbours.
    Platform::Engine::Text& title = TemplateLayout::CentredText(panelObject, "Title", {0, 196}, {290, 40}, 26);
    Platform::Engine::Text& subtitle = TemplateLayout::CentredText(panelObject, "Subtitle", {0, 148}, {290, 50}, 15);
    // The price's inline coin.
    subtitle.SetSpriteAsset(std::make_shared<Platform::Engine::TextSpriteAsset>(
        Platform::Engine::TextSpriteAsset{{"CoinFlat", TemplateIcons::Icon("coin")}}));
    auto& holderRect = TemplateLayout::Centred(panelObject, "Holder", {0, -40}, {290, 300});
    auto& holderFill = holderRect.GetGameObject().AddComponent<Image>();
    holderFill.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(290, 300, 18)));
    holderFill.SetRaycastTarget(false);
    Platform::Engine::DrawnShape::Mark(holderFill);
    Platform::Engine::Text& empty = TemplateLayout::CentredText(holderRect.GetGameObject(), "EmptyText", {0, 0}, {250, 80}, 16);
    // Starts hidden; InitializeView turns it on when there are no rows and the model has a line
    // for that case.
    empty.GetGameObject().SetActive(false);

    // Centred 141 right and 216 up with a side of 40, so it reaches 161 and 236, 4 short of the
    // panel's right and top edges at 165 and 240.
    auto& closeRect = TemplateLayout::Centred(panelObject, "CloseButton", {141, 216}, {40, 40});
    GameObject& closeObject = closeRect.GetGameObject();
    auto& closeFill = closeObject.AddComponent<Image>();
    auto& closeIconRect = TemplateLayout::Centred(closeObject, "Icon", {0, 0}, {16, 16});
    auto& closeIcon = closeIconRect.GetGameObject().AddComponent<Image>();
    auto& close = PopupViewParts::CloseButton(closeRect, closeFill, closeIconRect, closeIcon);

    auto& view = root.AddComponent<ExtraWordPopupView>();
    view.panel = &panel;
    // One rectangle fills both roles, so the panel is itself the background that the popup
    // animation moves.
    view.animatedBgRect = &panel;
    view.closeButton = &close;
    view.titleText = &title;
    view.subtitleText = &subtitle;
    view.holder = &holderRect;
    view.holderImage = &holderFill;
    view.emptyText = &empty;
    // Without this reference InitializeView makes no rows.
    view.wordDisplayTemplate = display.Get();
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const ExtraWordPopupView& ExtraWordPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
