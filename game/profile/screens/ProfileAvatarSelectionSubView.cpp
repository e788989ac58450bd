/*
 * Builds a three by three grid of avatar tiles and keeps one of them selected. MakeTemplate makes
 * the tiles without behaviour; InitializeView must then run on the view that is shown, because the
 * listeners it creates hold that view's address. Taps and the initial selection both go through
 * OnAvatarSelected, which tells the model's handler, moves the selection mark and starts the
 * avatar's animation. A tile's place in the vector is its avatar's index throughout, for colours,
 * icons and picks alike.
 */
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"

#include <string>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/ProfileIntroAnimation.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/ui/buttons/RawImagedIconButtonModel.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;

constexpr int ROW_AVATAR_COUNT = 9;

std::shared_ptr<Platform::Engine::Sprite> AvatarTileDisc(int size) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(size));
}

// One tile: a halo ring, the avatar's icon, and the selection (a disc of the palette's colour with the
// rendered avatar on it and a tick at its corner).
RawImagedIconButtonView& MakeAvatarTile(GameObject& parent, int index, Platform::Engine::Vector2 position) {
    constexpr float TILE_SIZE = ProfileAvatarSelectionSubView::TILE_SIZE;
    auto& rect = TemplateLayout::Centred(parent, "Avatar" + std::to_string(index), position, {TILE_SIZE, TILE_SIZE});
    GameObject& object = rect.GetGameObject();
    auto& tile = object.AddComponent<RawImagedIconButtonView>();
    // The tile's own rectangle doubles as its background's, so both fields point to the same
    // transform.
    tile.selfRectTransform = &rect;
    tile.backGroundRectTransform = &rect;
    tile.backgroundImage = &object.AddComponent<Image>();
    // Covers the whole tile but is practically invisible: the alpha is one step of an 8-bit
    // channel, not zero.
    tile.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    tile.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // Reaches 4 percent past the tile on each side: 92 * 1.08 is about 99.4 wide, still under the
    // spacing of 104, so the halos of neighbouring tiles do not overlap.
    tile.selectionHaloImage = &TemplateLayout::AddImage(object, "Halo", {-0.04f, -0.04f}, {1.04f, 1.04f}, {1, 1, 1, 1});
    tile.selectionHaloImage->SetSprite(AvatarTileDisc(96));
    tile.overlayMaterial = std::make_shared<Platform::Engine::Material>("UI/Overlay");
    tile.iconImage = &TemplateLayout::AddImage(object, "Icon", {0.02f, 0.02f}, {0.98f, 0.98f}, {1, 1, 1, 1});
    tile.iconImageRectTransform = tile.iconImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    tile.selectionBackgroundImage = &TemplateLayout::AddImage(object, "Selection", {0.02f, 0.02f}, {0.98f, 0.98f}, {1, 1, 1, 1});
    tile.selectionBackgroundImage->SetSprite(AvatarTileDisc(96));
    // The picture is a child of the selection disc, inset by 4 percent, so it shares the disc's
    // placement and leaves a rim of the disc's colour around it.
    GameObject& render = TemplateLayout::TemplateChild(tile.selectionBackgroundImage->GetGameObject(), "Render");
    TemplateLayout::Place(render, tile.selectionBackgroundImage->GetGameObject(), {0.04f, 0.04f}, {0.96f, 0.96f});
    tile.renderImage = &render.AddComponent<Platform::Engine::RawImage>();
    // The picture takes no touches of its own, so it does not get in the way of the tile's button.
    tile.renderImage->SetRaycastTarget(false);
    tile.selectionCheckmarkImage = &TemplateLayout::AddImage(object, "Tick", {0.7f, 0.7f}, {1.0f, 1.0f}, {1, 1, 1, 1});
    tile.selectionCheckmarkImage->SetSprite(AvatarTileDisc(32));
    return tile;
}

}  // namespace

ProfileAvatarSelectionSubView& ProfileAvatarSelectionSubView::MakeTemplate(GameObject& parent, Platform::Engine::Vector2 position) {
    auto& rect = TemplateLayout::Centred(parent, "AvatarSelection", position, {TILE_SPACING * 3, TILE_SPACING * 3});
    auto& view = rect.GetGameObject().AddComponent<ProfileAvatarSelectionSubView>();
    for (int i = 0; i < ROW_AVATAR_COUNT; ++i) {
        // Column is i % 3 and line is i / 3, both shifted so that tile 4 lies at the centre. Tile
        // 0 gets (-104, 104), tile 5 gets (104, 0) and tile 8 gets (104, -104).
        const float x = static_cast<float>(i % 3 - 1) * TILE_SPACING;
        const float y = static_cast<float>(1 - i / 3) * TILE_SPACING;
        view.avatarSelectionButtons.push_back(&MakeAvatarTile(rect.GetGameObject(), i, {x, y}));
    }
    return view;
}

void ProfileAvatarSelectionSubView::InitializeView(const ProfileAvatarSelectionSubViewModel& viewModel) {
    _viewModel = viewModel;
    // Set before the loop, which compares each index with it to mark the selected tile.
    _selectedButtonIndex = viewModel.SelectedAvatarIndex;
    const ProfileColorConfigProvider* colors = viewModel.ProfileColorConfigProvider;
    for (int i = 0; i < static_cast<int>(avatarSelectionButtons.size()); ++i) {
        RawImagedIconButtonView* tile = avatarSelectionButtons[static_cast<std::size_t>(i)];
        // A missing tile is skipped without shifting the others, so the remaining tiles keep their
        // avatar numbers.
        if (tile == nullptr) continue;
        RawImagedIconButtonModel model;
        // The index is captured by value, one per tile, while the view is captured by address; the
        // press and release listeners read _viewModel when they fire, not now.
        model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([this, i] { OnAvatarSelected(i, false); }, "OnAvatarSelected");
        model.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnPress); }, "OnPress");
        model.OnRelease =
            Lanmere::Tandrel::Listener<void()>::FromCallable([this] { Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnRelease); }, "OnRelease");
        model.ButtonVFXData = viewModel.ButtonVFXData;
        model.ColorData.primaryColor = {1, 1, 1, 1};
        model.ColorData.secondaryColor = {1, 1, 1, 1};
        model.isSelected = i == _selectedButtonIndex;
        tile->InitializeButton(model);
        // Without palettes the tiles keep the white colours given just above and get no icon.
        if (colors != nullptr) {
            RawImagedIconButtonColorData own;
            own.primaryColor = colors->GetColorWithAvatarIndex(i, ProfileColorType::Primary80);
            own.secondaryColor = colors->GetColorWithAvatarIndex(i, ProfileColorType::Primary5);
            tile->SetColors(own);
            if (auto icon = colors->GetIconWithAvatarIndex(i); icon != nullptr && tile->iconImage != nullptr) tile->iconImage->SetSprite(icon);
        }
        // The texture is asked for without an avatar index; which avatar is to be played is told
        // to the service in OnAvatarSelected.
        if (tile->renderImage != nullptr && viewModel.AvatarRenderTextureService != nullptr) {
            tile->renderImage->SetTexture(viewModel.AvatarRenderTextureService->AvatarRenderTexture());
        }
    }
    // The index equals the stored selection here, so isInit is what gets the call past the check
    // for a repeated pick.
    OnAvatarSelected(_selectedButtonIndex, true);
}

// Going from tile 2 to tile 5 calls the handler with 5, clears tile 2, starts animation 5, marks
// tile 5 and stores 5. The handler runs first, so SelectedButtonIndex() still gives 2 inside it.
// On the initial call the old and new tile are the same one, which is cleared and then marked
// again.
void ProfileAvatarSelectionSubView::OnAvatarSelected(int avatarId, bool isInit) {
    if (avatarId == _selectedButtonIndex && !isInit) return;
    Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnAvatarSelected, avatarId);
    const auto count = static_cast<int>(avatarSelectionButtons.size());
    // The range check guards only the tile access: an index outside the grid is still passed to
    // the handler and the service, and is stored.
    if (_selectedButtonIndex >= 0 && _selectedButtonIndex < count && avatarSelectionButtons[static_cast<std::size_t>(_selectedButtonIndex)] != nullptr) {
        avatarSelectionButtons[static_cast<std::size_t>(_selectedButtonIndex)]->SetSelectedState(false);
    }
    if (_viewModel.AvatarRenderTextureService != nullptr) _viewModel.AvatarRenderTextureService->PlayRenderTextureAnimation(avatarId);
    if (avatarId >= 0 && avatarId < count && avatarSelectionButtons[static_cast<std::size_t>(avatarId)] != nullptr) {
        RawImagedIconButtonView* tile = avatarSelectionButtons[static_cast<std::size_t>(avatarId)];
        tile->SetSelectedState(true);
        ProfileIntroAnimation::AnimateAvatarSelectionCheck(tile->SelectionTickRt());
    }
    _selectedButtonIndex = avatarId;
}

void ProfileAvatarSelectionSubView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Iterates by reference to the pointer, so that the vector's own entries are rewritten; with a
    // copy the clone would go on holding the source's tiles.
    for (RawImagedIconButtonView*& tile : avatarSelectionButtons) map.Remap(tile);
}

}  // namespace Game
