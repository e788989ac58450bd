/*
 * Assembles a play pill out of child objects and then drives the parts that change. BuildParts
 * creates the children and stores a pointer to each in the view; the setters for the badge, the
 * pulse colour and the pattern work through those pointers and skip missing parts.
 * AnimateLevelProgress hands the same pointers to the menu's appear animation and keeps the
 * sequence it gets back. The pill and pattern sprites are made on first use and shared by all
 * views, while RemapReferences keeps a cloned view on its own parts.
 */
#include "game/ui/buttons/PlayButtonView.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/ui/Button.h"
#include "game/animations/MenuButtonAnimation.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateIcons.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

constexpr int PLAY_TEXT_FONT_SIZE = 22;
constexpr int PLAY_BADGE_FONT_SIZE = 14;
// The label keeps this far from the pill's left and right, and from its top and bottom, edges.
constexpr Vector2 PLAY_TEXT_INSET{10, 4};
// The width holds only until the first badge status, which fits it to the text; the height stays.
constexpr Vector2 PLAY_BADGE_SIZE{46, 22};
// The pattern keeps clear of the round ends.
constexpr Vector2 PLAY_PATTERN_INSET{20, 6};
constexpr float PLAY_BADGE_STROKE = 2;
// The stand-in pattern's stripes: this many pixels wide, every so many pixels, at this opacity.
constexpr int PATTERN_TILE = 32;
constexpr int PATTERN_STRIPE = 6;
constexpr float PATTERN_ALPHA = 0.45f;
constexpr const char* PATTERN_PICTURE = "Patterns/ArenaButton";

// "#RRGGBB" or "#RRGGBBAA" as a colour; nothing for any other text.
std::optional<Color> ParsePlayHtmlColor(std::string_view html) {
    // Seven characters give three channels, nine give four; with these lengths the pair loop below
    // never reads past the end.
    if (html.size() != 7 && html.size() != 9) return std::nullopt;
    if (html[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the form without an alpha pair comes out opaque.
    float channels[4] = {1, 1, 1, 1};
    // Here i walks the digit pairs and c the channels. For "#FFF7A5", i = 1 reads FF (255, so
    // 1.0), i = 3 reads F7 (15 * 16 + 7 = 247, about 0.97) and i = 5 reads A5 (165, about 0.65).
    for (std::size_t i = 1, c = 0; i < html.size(); i += 2, ++c) {
        int value = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char digit = html[k];
            // The cast matters because the character functions are undefined for negative values,
            // which a plain char may hold.
            if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                                                                                  : std::tolower(digit) - 'a' + 10);
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A pill sprite sliced at half its height, so that any pill keeps round ends with the kit's corner
// scale (99 / height).
std::shared_ptr<Sprite> PillSprite() {
    // The two 50-pixel borders use up the whole 100-pixel square, so the sprite is nothing but its
    // four round corners.
    static const std::shared_ptr<Sprite> sprite =
        Sprite::Create(Texture2D::RoundedRectangle(100, 100, 50), Platform::Engine::Vector4{50, 50, 50, 50});
    return sprite;
}

// The arena pattern's tile (tools/make_arena_pictures.py): white diamonds, each holding a flame,
// joined into a lattice, tinted by the image's colour. Diagonal white stripes stand in for it when
// the content lacks the picture.
std::shared_ptr<Sprite> PatternSprite() {
    // The lambda runs once, so the choice between picture and stripes is made on the first call
    // and holds from then on.
    static const std::shared_ptr<Sprite> sprite = [] {
        if (std::shared_ptr<Sprite> tile = TemplateIcons::Picture(PATTERN_PICTURE)) return tile;
        auto texture = std::make_shared<Texture2D>(PATTERN_TILE, PATTERN_TILE);
        // The cast drops the fraction: 0.45 * 255 = 114.75 becomes 114.
        const auto alpha = static_cast<std::uint8_t>(PATTERN_ALPHA * 255);
        for (int y = 0; y < PATTERN_TILE; ++y) {
            for (int x = 0; x < PATTERN_TILE; ++x) {
                // The stripes repeat every 32 / 2 = 16 pixels: in row 0, x from 0 to 5 and from 16
                // to 21 is white, and each further row shifts them by one pixel, which makes the
                // diagonal. The tile must stay a multiple of that period, or the stripes would
                // break at the tile edges.
                const bool stripe = (x + y) % (PATTERN_TILE / 2) < PATTERN_STRIPE;
                texture->SetPixel(x, y, stripe ? Platform::Engine::Color32{255, 255, 255, alpha}
                                               : Platform::Engine::Color32{255, 255, 255, 0});
            }
        }
        return Sprite::Create(texture);
    }();
    return sprite;
}

// A child of `parent` whose rectangle fills the parent's but for `inset` on every side.
RectTransform& Inside(GameObject& parent, const char* name, Vector2 inset, GameObject& (*create)(std::string)) {
    GameObject& child = create(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<RectTransform>();
    // With the anchors on the parent's opposite corners the offsets are distances from its edges,
    // so the child follows when the pill is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(inset);
    // The upper offset is negative to point inwards: an inset of {20, 6} leaves the child 40
    // narrower and 12 lower than the parent.
    rect.SetOffsetMax({-inset.x, -inset.y});
    return rect;
}

Image& PillImage(RectTransform& rect, Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(PillSprite());
    image.SetType(Platform::Engine::ImageType::Sliced);
    image.SetColor(color);
    // These images lie over the touch image, so they must let the pointer through for taps to
    // reach it.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

PlayButtonView& PlayButtonView::Build(GameObject& object, GameObject& (*create)(std::string)) {
    auto& view = object.AddComponent<PlayButtonView>();
    BuildParts(view, create);
    return view;
}

// The children are made from back to front: pulse, fill, pattern, label, badge. Changing the order
// changes what covers what.
void PlayButtonView::BuildParts(PlayButtonView& view, GameObject& (*create)(std::string)) {
    GameObject& object = view.GetGameObject();
    // The rectangle is looked up, not added, so the object must have one before this call. The
    // background rectangle is the same one, so resizing either resizes the pill.
    view.selfRectTransform = object.GetComponent<RectTransform>();
    view.backGroundRectTransform = view.selfRectTransform;
    // The touch image catches the taps and holds the ripple; it is all but invisible.
    view.backgroundImage = &object.AddComponent<Image>();
    // This is one step above zero in an 8-bit alpha channel.
    view.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    view.backgroundImage->SetRaycastTarget(true);
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();

    // The pulse lies behind the pill, over its whole rectangle, transparent until it plays.
    RectTransform& pulse = Inside(object, "ButtonPulse", {0, 0}, create);
    view.buttonPulseRectTransform = &pulse;
    view.buttonPulseImage = &PillImage(pulse, {1, 1, 1, 0});

    view.backgroundColorImage = &PillImage(Inside(object, "BackgroundColor", {0, 0}, create), {1, 1, 1, 1});

    RectTransform& pattern = Inside(object, "NirvanaPattern", PLAY_PATTERN_INSET, create);
    view.nirvanaPatternImage = &pattern.GetGameObject().AddComponent<Image>();
    view.nirvanaPatternImage->SetSprite(PatternSprite());
    // Tiling repeats the picture at its own size, so a wider pill shows more of it instead of a
    // stretched one.
    view.nirvanaPatternImage->SetType(Platform::Engine::ImageType::Tiled);
    view.nirvanaPatternImage->SetRaycastTarget(false);
    pattern.GetGameObject().SetActive(false);

    view.buttonText = &Inside(object, "Text", PLAY_TEXT_INSET, create).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.buttonText->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.buttonText->SetFontSize(PLAY_TEXT_FONT_SIZE);
    view.buttonText->SetRaycastTarget(false);

    // The badge sits on the pill's top-right corner: its stroke, its fill inset by the stroke, and
    // the difficulty text over the fill.
    GameObject& badge = create("HardLevelBadge");
    badge.SetParent(&object);
    auto& badgeRect = badge.AddComponent<RectTransform>();
    badgeRect.SetAnchors({1, 1}, {1, 1});
    // The pivot is the middle of the badge's right edge, so a 22-high badge stands 11 above the
    // pill's top edge, and a wider one grows to the left.
    badgeRect.SetPivot({1, 0.5f});
    badgeRect.SetSizeDelta(PLAY_BADGE_SIZE);
    badgeRect.SetAnchoredPosition({0, 0});
    view.hardLevelBadgeRectTransform = &badgeRect;
    view.hardLevelBadgeStrokeImage = &PillImage(badgeRect, {1, 1, 1, 1});
    // At the initial 46 x 22 the fill is 42 x 18, which leaves a rim of 2 of the stroke pill
    // visible all round.
    view.hardLevelBadgeImage =
        &PillImage(Inside(badge, "Fill", {PLAY_BADGE_STROKE, PLAY_BADGE_STROKE}, create), {1, 1, 1, 1});
    view.difficultyText = &Inside(badge, "DifficultyText", {0, 0}, create).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.difficultyText->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.difficultyText->SetFontSize(PLAY_BADGE_FONT_SIZE);
    view.difficultyText->SetRaycastTarget(false);
    // Fill and text are children of this object, so this one switch hides the whole badge.
    badge.SetActive(false);

    // The short names are plain copies of the pointers, so they are set last, once the parts
    // exist; assigning another part to one field later does not change its twin.
    view.background = view.backgroundColorImage;
    view.text = view.buttonText;
    view.canvasGroup = view.selfCanvasGroup;
    view.nirvanaPattern = view.nirvanaPatternImage;
}

void PlayButtonView::SetHardLevelBadgeStatus(const LevelDifficultyBadgeModel& model,
                                             const PlayButtonBadgeColorModel& colors) {
    // Without the fill or the text the whole call is dropped, including the change of visibility.
    if (hardLevelBadgeImage == nullptr || difficultyText == nullptr) return;
    // The new text has to be in place before its width is measured below.
    difficultyText->SetText(model.DifficultyText);
    // A view without a badge rectangle falls back to the fill's own, which is then shown, hidden
    // and resized instead.
    RectTransform* rect = hardLevelBadgeRectTransform != nullptr
                              ? hardLevelBadgeRectTransform
                              : hardLevelBadgeImage->GetGameObject().GetComponent<RectTransform>();
    if (rect != nullptr) {
        rect->GetGameObject().SetActive(model.IsActive);
        // A text 40 wide gives a badge of 40 + 16 = 56; the height is written back unchanged.
        rect->SetSizeDelta({DifficultyTextPreferredWidth() + BADGE_TEXT_PADDING, rect->SizeDelta().y});
    }
    hardLevelBadgeImage->SetColor(colors.BadgeColor);
    if (hardLevelBadgeStrokeImage != nullptr) hardLevelBadgeStrokeImage->SetColor(colors.StrokeColor);
}

void PlayButtonView::SetPulseImageColor(Color color) {
    if (buttonPulseImage != nullptr) buttonPulseImage->SetColor(color);
}

void PlayButtonView::AnimateLevelProgress(std::function<void()> soundCallback, const AnimationPreset& scaleInPreset,
                                          const AnimationPreset& scaleOutPreset) {
    PlayButtonAnimationModel model;
    // The animation's button image is the nearly invisible touch image, and its mask image is the
    // coloured fill.
    model.levelButtonRt = selfRectTransform;
    model.levelButtonImage = backgroundImage;
    model.levelButtonMaskImage = backgroundColorImage;
    model.levelButtonText = buttonText;
    model.buttonAppearSound = std::move(soundCallback);
    model.levelButtonScaleInPreset = scaleInPreset;
    model.levelButtonFadeInPreset = scaleOutPreset;
    model.buttonPulseImage = buttonPulseImage;
    model.buttonPulseRt = buttonPulseRectTransform;
    // A further call overwrites the stored handle, so LevelProgressSequence returns the latest
    // one.
    _levelProgressSequence = MenuButtonAnimation::AnimateButtonAppear(model, false, LEVEL_PROGRESS_DELAY, false);
}

void PlayButtonView::SetNirvanaPatternActive(bool isEndgameToArena) {
    // If the text did not parse, the previous tint would stay and the pattern would still be
    // shown.
    if (const std::optional<Color> color = ParsePlayHtmlColor(NIRVANA_PATTERN_COLOR)) {
        _nirvanaPatternColor = *color;
        if (nirvanaPatternImage != nullptr) nirvanaPatternImage->SetColor(_nirvanaPatternColor);
    }
    // The pattern appears whatever the argument is; the argument only decides about the badge.
    if (nirvanaPatternImage != nullptr) nirvanaPatternImage->GetGameObject().SetActive(true);
    if (isEndgameToArena && hardLevelBadgeImage != nullptr) {
        if (hardLevelBadgeRectTransform != nullptr) hardLevelBadgeRectTransform->GetGameObject().SetActive(false);
        // Fill and text are switched off by themselves too, so the badge also disappears when its
        // rectangle is not set.
        hardLevelBadgeImage->GetGameObject().SetActive(false);
        if (difficultyText != nullptr) difficultyText->GetGameObject().SetActive(false);
    }
}

float PlayButtonView::DifficultyTextPreferredWidth() const {
    return difficultyText != nullptr ? difficultyText->PreferredWidth() : 0.0f;
}

// Each part pointer this class declares needs a line here, the short names included, since they
// are separate pointers. One left out would keep a clone pointing at the source's part.
void PlayButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RoundedButtonView::RemapReferences(map);
    map.Remap(difficultyText);
    map.Remap(hardLevelBadgeRectTransform);
    map.Remap(buttonPulseRectTransform);
    map.Remap(hardLevelBadgeImage);
    map.Remap(hardLevelBadgeStrokeImage);
    map.Remap(nirvanaPatternImage);
    map.Remap(buttonPulseImage);
    map.Remap(background);
    map.Remap(text);
    map.Remap(canvasGroup);
    map.Remap(nirvanaPattern);
}

}  // namespace Game
