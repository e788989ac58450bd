#pragma once

#include <vector>

#include "game/profile/screens/ProfileAvatarSelectionSubViewModel.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class RawImagedIconButtonView;

// The row of avatar tiles both profile screens pick an avatar from: tile i selects avatar i. Building
// it (InitializeView, again to rebuild) wires every tile, colours it from palette i (its selection
// background Primary80, its tick Primary5) and calls the model's pick handler once with the initial
// avatar, which the screens colour themselves from. A pick calls the handler, moves the selection and
// the rendered picture to the picked tile and punches its tick; a tap on the selected tile does
// nothing. Main thread only.
class ProfileAvatarSelectionSubView final : public Platform::Engine::Cloneable<ProfileAvatarSelectionSubView> {
public:
    static constexpr float TILE_SIZE = 92;
    static constexpr float TILE_SPACING = 104;

    // A row of nine tiles in three lines of three under `parent`, centred at `position`; InitializeView
    // gives each tile its avatar's icon and, for the selected one, the rendered avatar.
    static ProfileAvatarSelectionSubView& MakeTemplate(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 position);

    void InitializeView(const ProfileAvatarSelectionSubViewModel& viewModel);
    void OnAvatarSelected(int avatarId, bool isInit);

    const std::vector<RawImagedIconButtonView*>& AvatarSelectionButtons() const { return avatarSelectionButtons; }
    int SelectedButtonIndex() const { return _selectedButtonIndex; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<RawImagedIconButtonView*> avatarSelectionButtons;

private:
    ProfileAvatarSelectionSubViewModel _viewModel;
    int _selectedButtonIndex = 0;
};

}  // namespace Game
