/*
 * Builds the coin counter's template and runs its counts. Create draws the coin's spin sprites
 * pixel by pixel and lays out pill, coin and label; Initialize fills in a model and opens the way
 * for counts. A count goes from UpdateCoinText through ScheduleCount to Count, whose animation
 * reports each new text back to SetSize. The size tween and the count sequence are kept as members
 * so that a newer one, or OnDestroy, can stop them.
 */
#include "game/ui/buttons/CoinHolderView.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/CoinHolderAnimation.h"
#include "game/animations/CoinHolderAnimationModel.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/utilities/Extensions.h"
#include "game/ui/buttons/CoinHolderViewModel.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

constexpr float PILL_HEIGHT = 36;
constexpr int COIN_TEXTURE = 72;                // the coin image's texture, twice its 36 units
constexpr int COIN_FACE = 48;                   // the visible coin in it: a third of it is blank
// Create shows the first entry as the resting coin, so it has to stay the full width.
constexpr int COIN_FACE_WIDTHS[] = {48, 34, 16, 6, 16, 34};   // the spin: full face first

// The coin icon squeezed to `width` x COIN_FACE pixels (full when width is COIN_FACE, narrower while
// it turns), each pixel the average of the icon's pixels it covers, in the middle of the blank
// square the coin image shows.
std::shared_ptr<Sprite> CoinFace(int width) {
    const std::shared_ptr<Texture2D>& icon = TemplateIcons::Icon("coin")->Texture();
    auto padded = std::make_shared<Texture2D>(COIN_TEXTURE, COIN_TEXTURE);
    padded->SetFilter(Platform::Engine::FilterMode::Bilinear);
    // Centres the face: width 48 leaves 12 blank columns on the left, width 6 leaves 33. The top
    // margin is 12 for every width.
    const int left = (COIN_TEXTURE - width) / 2;
    const int top = (COIN_TEXTURE - COIN_FACE) / 2;
    const int iconWidth = icon->Width();
    const int iconHeight = icon->Height();
    for (int y = 0; y < COIN_FACE; ++y) {
        const int y0 = y * iconHeight / COIN_FACE;
        // At least one source row is taken even when the icon is smaller than the face. With 24
        // rows, y = 0 gives y0 = 0 and (y + 1) * 24 / 48 = 0, which max raises to 1; without it
        // the count below would be 0 and the mean would divide by zero.
        const int y1 = std::max(y0 + 1, (y + 1) * iconHeight / COIN_FACE);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * iconWidth / width;
            // Columns are spread over the narrower width, which makes the squeeze: a 96-pixel icon
            // at width 6 averages 16 columns into each pixel.
            const int x1 = std::max(x0 + 1, (x + 1) * iconWidth / width);
            int sum[4] = {0, 0, 0, 0};
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u) {
                    const Platform::Engine::Color32 pixel = icon->GetPixel(u, v);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const int count = (y1 - y0) * (x1 - x0);
            // Adding half the count rounds to nearest instead of down: a sum of 255 over 4 pixels
            // gives 257 / 4 = 64, not 63.
            const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + count / 2) / count); };
            padded->SetPixel(left + x, top + y, {mean(0), mean(1), mean(2), mean(3)});
        }
    }
    return Sprite::Create(padded);
}

}  // namespace

CoinHolderView& CoinHolderView::Create(GameObject& parent, std::string name) {
    using namespace Platform::Engine;
    GameObject& root = TemplateLayout::TemplateChild(parent, std::move(name));
    auto& pill = root.AddComponent<RectTransform>();
    // With the pivot on the right edge, a change of width moves only the left edge.
    pill.SetPivot({1, 0.5f});
    // The width of 96 is a placeholder until SetSize measures the text.
    pill.SetSizeDelta({96, PILL_HEIGHT});
    auto& view = root.AddComponent<CoinHolderView>();
    view.selfRectTransform = &pill;
    view.backGroundRectTransform = &pill;
    view.backgroundColorImage = &root.AddComponent<Image>();
    // Drawn at twice the pill's 96 x 36 units; a radius of half the height makes the ends fully
    // round.
    view.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::RoundedRectangle(192, 72, 36)));
    // Dark enough under the light counter for it to read over a pale sky.
    view.backgroundColorImage->SetColor({0, 0, 0, 0.45f});
    view.selfCanvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    view.button = &root.AddComponent<Lanmere::Tandrel::View::Button>();

    // The coin's visible face starts at the pill's left edge: its image begins a sixth further out.
    GameObject& coin = TemplateLayout::TemplateChild(root, "Coin");
    auto& coinRect = coin.AddComponent<RectTransform>();
    coinRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    coinRect.SetPivot({0, 0.5f});
    coinRect.SetSizeDelta({PILL_HEIGHT, PILL_HEIGHT});
    // Moves the coin left by 36 * 0.34 / 2 = 6.12 units, about the 6 blank units on that side of
    // its image.
    coinRect.SetAnchoredPosition({-PILL_HEIGHT * SPRITE_BLANK_SPACE_RATIO / 2, 0});
    for (int width : COIN_FACE_WIDTHS) view.subSprites.push_back(CoinFace(width));
    view.multipleSprite = true;
    view.iconImage = &coin.AddComponent<Image>();
    view.iconImage->SetSprite(view.subSprites.front());
    view.iconImage->SetRaycastTarget(false);
    view.iconImageRectTransform = &coinRect;

    // The text fills the pill to the right of the coin and the gap, short of its round right end.
    GameObject& holder = TemplateLayout::TemplateChild(root, "TextHolder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    holderRect.SetAnchors({0, 0}, {1, 1});
    // The left inset is 36 * 0.66 + 4 = 27.76. SetSize adds up the same parts, so the label gets
    // just the width of its text; change both together.
    holderRect.SetOffsetMin({PILL_HEIGHT * (1 - SPRITE_BLANK_SPACE_RATIO) + ICON_TEXT_GAP, 0});
    holderRect.SetOffsetMax({-TEXT_END_PADDING, 0});
    view.textHolder = &holderRect;
    view.coinText = &TemplateLayout::AddText(holder, "CoinText", {0, 0}, {1, 1}, "0", 16);
    view.coinText->SetAlignment(TextAnchor::MiddleLeft);
    // A longer number may stick out while the pill is still widening, but it does not wrap.
    view.coinText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    view.coinText->SetFontStyle(FontStyle::Bold);
    view.coinText->SetRaycastTarget(false);

    view.countAnimationPreset = AnimationPreset(Platform::Tween::Ease::OutQuad, CoinHolderAnimation::COUNT_SECONDS);
    view.iconCurve = Platform::Tween::EaseFunction{};
    return view;
}

// Members missing from this list take their defaults, so a new template field must be added here
// to reach the copies. The copied pointers still name the template's objects until RemapReferences
// runs.
CoinHolderView::CoinHolderView(const CoinHolderView& other)
    : Cloneable(other), textHolder(other.textHolder), coinText(other.coinText), iconCurve(other.iconCurve),
      countAnimationPreset(other.countAnimationPreset) {}

void CoinHolderView::Initialize(const CoinHolderViewModel& model) {
    _initialized = true;
    _fontSizeConfig = model.UpperFontSizeConfig;
    _onAnimationFinished = model.OnAnimationFinished;
    // Kept because every later count is given this colour as the coin's original one.
    _iconBaseColor = model.IconColor;
    if (iconImage != nullptr) iconImage->SetColor(model.IconColor);
    if (coinText != nullptr) {
        coinText->SetColor(model.TextColor);
        coinText->SetText(model.CoinText);
    }
    if (button != nullptr) Extensions::SetButton(*button, model.ButtonClick, model.ButtonPress, model.ButtonRelease, true);
    SetSize(model.CoinText, 0);
}

void CoinHolderView::SetSize(const std::string& text, float duration) {
    if (coinText == nullptr || selfRectTransform == nullptr) return;
    // The font size comes before the measurement, since the width depends on it; a fraction is cut
    // off.
    if (_fontSizeConfig != nullptr) coinText->SetFontSize(static_cast<int>(_fontSizeConfig->GetFontSize()));
    // Measured with the label's own settings; the label keeps what it shows.
    const std::string shown = coinText->GetText();
    if (shown != text) coinText->SetText(text);
    const float textWidth = coinText->PreferredWidth();
    if (shown != text) coinText->SetText(shown);

    const Vector2 coinSize = iconImageRectTransform != nullptr ? iconImageRectTransform->SizeDelta() : Vector2{};
    // A text 20 wide with the 36-unit coin gives 20 + 23.76 + 4 + 10 = 57.76.
    const Vector2 size{textWidth + coinSize.x * (1 - SPRITE_BLANK_SPACE_RATIO) + ICON_TEXT_GAP + TEXT_END_PADDING, coinSize.y};
    // While counting every new text asks again; a tween already heading for this size goes on
    // (digits are equally wide, so most steps of a count keep the target).
    if (duration > 0 && _sizeTween.IsActive() && _sizeTarget == size) return;
    // Stopped for an immediate resize too, or the old tween would go on to overwrite the new size.
    _sizeTween.Kill();
    _sizeTarget = size;
    if (duration <= 0) {
        selfRectTransform->SetSizeDelta(size);
        return;
    }
    const ObjectRef<RectTransform> pill(selfRectTransform);
    // The tween starts from the pill's present size, so a new target in mid-resize causes no jump.
    _sizeTween = Platform::Tween::To<Vector2>([pill] { return pill ? pill.Get()->SizeDelta() : Vector2{}; },
                                              [pill](const Vector2& value) {
                                                  if (pill) pill.Get()->SetSizeDelta(value);
                                              },
                                              size, duration)
                     .SetTarget(selfRectTransform);
    _sizeTween.SetEase(Platform::Tween::Ease::OutCirc);
}

// Writes and fits the balance at once, with no spin and no finished callback. It leaves a running
// count alone.
void CoinHolderView::SetCoinText(std::int32_t amount) {
    const std::string text = CoinHolderAnimation::CoinText(amount);
    if (coinText != nullptr) coinText->SetText(text);
    SetSize(text, 0);
}

void CoinHolderView::UpdateCoinText(std::int32_t initial, std::int32_t final, float delay) {
    if (_initialized) {
        ScheduleCount(initial, final, delay);
    } else {
        // The whole delay is passed on, so it starts only after initialisation and the wait is
        // added to it.
        StartRoutine(CountWhenInitialized(initial, final, delay));
    }
}

Platform::Engine::Routine CoinHolderView::CountWhenInitialized(std::int32_t initial, std::int32_t final, float delay) {
    co_await Platform::Engine::WaitUntil{[this] { return _initialized; }};
    ScheduleCount(initial, final, delay);
}

void CoinHolderView::ScheduleCount(std::int32_t initial, std::int32_t final, float delay) {
    // Without a delay the count starts inside this call rather than on a later update.
    if (delay <= 0) {
        Count(initial, final);
        return;
    }
    const ObjectRef<CoinHolderView> self(this);
    // The delayed call is not kept in a member, so a later request does not cancel one still
    // waiting; each replaces the running count when its own delay ends.
    Platform::Tween::DelayedCall(delay, [self, initial, final] {
        if (self) self.Get()->Count(initial, final);
    })
        .SetTarget(this)
        .SetLink([self] { return static_cast<bool>(self); });
}

void CoinHolderView::Count(std::int32_t initial, std::int32_t final) {
    // Equal balances are no gain, so the coin does not spin.
    const bool increase = initial < final;
    const std::string finalText = CoinHolderAnimation::CoinText(final);
    const ObjectRef<CoinHolderView> self(this);

    CoinHolderAnimationModel model;
    model.coinAmountText = coinText;
    model.textCountAnimationPreset = countAnimationPreset;
    model.coinIcon = iconImage;
    model.targetValue = final;
    model.currentValue = initial;
    model.coinIncrease = increase;
    model.holderOriginalColor = _iconBaseColor;
    // The model holds a reference rather than this, so a text reported after the view is gone is
    // ignored.
    model.onTextSizeChange = [self](const std::string& text) {
        if (self) self.Get()->SetSize(text, RESIZE_SECONDS);
    };

    _count.Kill();
    _count = CoinHolderAnimation().AnimateCoinIncrease(model);
    _count.SetLink([self] { return static_cast<bool>(self); });
    _count.OnComplete([self, finalText] {
        CoinHolderView* view = self.Get();
        if (view == nullptr) return;
        // Written again so that the label ends on the exact balance, before the finished callback
        // can read it.
        if (view->coinText != nullptr) view->coinText->SetText(finalText);
        if (view->_onAnimationFinished) view->_onAnimationFinished();
    });
    if (increase) AnimateButton(ICON_ANIMATION_SECONDS, iconCurve);
}

void CoinHolderView::OnDestroy() {
    _sizeTween.Kill();
    _count.Kill();
    IconButtonView::OnDestroy();
}

void CoinHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The base handles the inherited pointers; only the two declared by this class are left.
    IconButtonView::RemapReferences(map);
    map.Remap(textHolder);
    map.Remap(coinText);
}

}  // namespace Game
