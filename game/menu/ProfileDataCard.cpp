/*
 * Builds the statistic card's template in code and keeps its copies pointing at their own parts.
 * MakeTemplate creates the images and texts, stores pointers to them in the card and registers
 * most of them with the alpha adjuster. When a card is cloned, the copy constructor first takes
 * over the source's pointers and RemapReferences then redirects them to the clone's parts.
 * InitCard comes after that, once the card has its content.
 */
#include "game/menu/ProfileDataCard.h"

#include <memory>
#include <utility>

#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;

constexpr float PROFILE_CARD_WIDTH = 150;
constexpr float PROFILE_CARD_HEIGHT = 96;

// Raycasts are turned off here and for the texts, so the card's decoration does not catch taps
// meant for what lies behind it.
Platform::Engine::Image& ProfileCardImage(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position,
                                          Platform::Engine::Vector2 size, std::shared_ptr<Platform::Engine::Texture2D> texture, Color color) {
    auto& image = TemplateLayout::Centred(parent, name, position, size).GetGameObject().AddComponent<Platform::Engine::Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(std::move(texture)));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Engine::Text& ProfileCardText(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position,
                                        Platform::Engine::Vector2 size, int fontSize) {
    auto& text = TemplateLayout::Centred(parent, name, position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({0.16f, 0.2f, 0.3f, 1});
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

ProfileDataCard& ProfileDataCard::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("ProfileDataCard");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({PROFILE_CARD_WIDTH, PROFILE_CARD_HEIGHT});
    auto& card = root.AddComponent<ProfileDataCard>();
    card.profileCardRt = &rect;
    const Vector2 size{PROFILE_CARD_WIDTH, PROFILE_CARD_HEIGHT};
    // The glow is 174 x 120, so it reaches 12 beyond the card on each side. Its texture is half
    // that size, 87 x 60, and the two backgrounds keep the same ratio; change size and texture
    // together.
    card.glowImage = &ProfileCardImage(root, "Glow", {0, 0}, {size.x + 24, size.y + 24}, Texture2D::RoundedRectangle(87, 60, 28),
                                       {1, 0.92f, 0.7f, 0.35f});
    card.backBackgroundImage = &ProfileCardImage(root, "BackBackground", {0, -3}, size, Texture2D::RoundedRectangle(75, 48, 16),
                                                 {0.78f, 0.84f, 0.9f, 1});
    // The front is 144 x 90, centred, and the back is 150 x 96, shifted by -3. Vertically the
    // front spans -45 to 45 and the back -51 to 45, so they meet at one edge and the back shows by
    // 6 at the other, and by 3 at the left and right.
    card.frontBackgroundImage = &ProfileCardImage(root, "FrontBackground", {0, 0}, {size.x - 6, size.y - 6},
                                                  Texture2D::RoundedRectangle(72, 45, 14), {0.96f, 0.97f, 0.99f, 1});
    // The centre is -75 + 14 = -61, so the strip spans -71 to -51, just inside the front's edge at
    // -72. The right pattern mirrors it.
    card.leftPatternImage = &ProfileCardImage(root, "LeftPattern", {-size.x / 2 + 14, 0}, {20, size.y - 16}, Texture2D::Solid(4, 4),
                                              {0.82f, 0.86f, 0.93f, 0.6f});
    card.rightPatternImage = &ProfileCardImage(root, "RightPattern", {size.x / 2 - 14, 0}, {20, size.y - 16}, Texture2D::Solid(4, 4),
                                               {0.82f, 0.86f, 0.93f, 0.6f});
    card.iconImage = &ProfileCardImage(root, "Icon", {0, 26}, {24, 24}, Texture2D::Circle(48), {0.95f, 0.7f, 0.2f, 1});
    card.countText = &ProfileCardText(root, "Count", {0, 2}, {size.x - 40, 28}, 22);
    card.descriptionText = &ProfileCardText(root, "Description", {0, -26}, {size.x - 40, 22}, 12);
    auto& adjuster = root.AddComponent<UIAlphaAdjuster>();
    // The glow is left out of the list, so the adjuster does not handle it; other code reaches it
    // through ProfileCardGlowImage.
    adjuster.imagesToAdjust = {card.backBackgroundImage, card.frontBackgroundImage, card.leftPatternImage, card.rightPatternImage,
                               card.iconImage};
    adjuster.textsToAdjust = {card.countText, card.descriptionText};
    card._alphaAdjuster = &adjuster;
    return card;
}

// The pointers copied here still lead to the source's parts until RemapReferences runs. The fade
// sequence is not in the list and starts empty, so destroying the copy does not kill the source's
// fade. A new part pointer has to be added both here and in RemapReferences.
ProfileDataCard::ProfileDataCard(const ProfileDataCard& other)
    : Cloneable(other),
      countText(other.countText),
      descriptionText(other.descriptionText),
      backBackgroundImage(other.backBackgroundImage),
      frontBackgroundImage(other.frontBackgroundImage),
      leftPatternImage(other.leftPatternImage),
      rightPatternImage(other.rightPatternImage),
      iconImage(other.iconImage),
      glowImage(other.glowImage),
      profileCardRt(other.profileCardRt),
      _alphaAdjuster(other._alphaAdjuster) {}

void ProfileDataCard::InitCard(const std::string& count, const std::string& description) {
    if (countText != nullptr) countText->SetText(count);
    if (descriptionText != nullptr) descriptionText->SetText(description);
    // The template already sets the adjuster, so this lookup serves cards put together without
    // one.
    if (_alphaAdjuster == nullptr) _alphaAdjuster = GetGameObject().GetComponent<UIAlphaAdjuster>();
    // The alphas are recorded at this moment, so InitCard should be called while the card shows
    // its full alphas, not in the middle of a fade.
    if (_alphaAdjuster != nullptr) _alphaAdjuster->Initialize();
}

// Stops the sequence so that it cannot go on working on parts of a destroyed card.
void ProfileDataCard::OnDestroy() { _fadeInSequence.Kill(); }

// A pointer missed here would leave the clone writing to the template's part, and its own part
// would never change.
void ProfileDataCard::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(countText);
    map.Remap(descriptionText);
    map.Remap(backBackgroundImage);
    map.Remap(frontBackgroundImage);
    map.Remap(leftPatternImage);
    map.Remap(rightPatternImage);
    map.Remap(iconImage);
    map.Remap(glowImage);
    map.Remap(profileCardRt);
    map.Remap(_alphaAdjuster);
}

}  // namespace Game
