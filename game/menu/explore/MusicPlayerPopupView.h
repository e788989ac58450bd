#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/menu/explore/MusicPlayerModels.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class AudioSource;
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MusicHolderView;
class SeparatorView;

// The music player: a list of the theme's songs, one row each with a separator between two rows,
// laid out from the top (each row and separator at -offset, the offset growing by its height and
// 8; the list 30 plus all of that high), under a header; a tap above the panel closes it with its
// closing animation, whose start tells the opener. Spawned at each opening by its factory and
// destroyed after closing; the parts are made by MakeTemplate. Main thread only.
class MusicPlayerPopupView final : public Platform::Engine::Cloneable<MusicPlayerPopupView, BasePopupView> {
public:
    static constexpr float CONTENT_PADDING = 8;
    static constexpr float CONTENT_EXTRA_HEIGHT = 30;

    void InitializeView(const MusicPlayerPopupViewModel& model);
    void InstantiateMusicHolderViews(const std::vector<MusicHolderViewModel>& models);
    // The row at the index modulo the row count (a negative result counts as 0) goes idle; with no
    // rows there is nothing to do.
    void DisableCurrentlyPlayingMusic(std::int32_t index);
    void SetAudioSource(Platform::Engine::AudioSource* source, std::int32_t index);
    void ClosePlayIcon(std::int32_t index);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;

    const std::vector<MusicHolderView*>& Rows() const { return _rows; }
    const std::vector<SeparatorView*>& Separators() const { return _separators; }

    static MusicPlayerPopupView& MakeTemplate();
    static const MusicPlayerPopupView& Template();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
    // The back key closes the player as a tap above it does.
    bool CloseByBackKey() override;

    // Parts set in the template.
    Platform::Engine::RectTransform* content = nullptr;
    const MusicHolderView* rowTemplate = nullptr;
    const SeparatorView* separatorTemplate = nullptr;
    Lanmere::Tandrel::View::Button* topClickArea = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* panelImage = nullptr;
    Platform::Engine::Image* headerIconImage = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::CanvasGroup* playerCanvasGroup = nullptr;

private:
    MusicHolderView* RowAt(std::int32_t index) const;
    void CloseClicked();

    std::vector<MusicHolderView*> _rows;
    std::vector<SeparatorView*> _separators;
    std::function<void()> _onStartedClosing;
    std::function<void()> _onCloseClicked;
    bool _closingByBackKey = false;   // one close per view from the back key
    Platform::Engine::Color _darkPrimary;
};

}  // namespace Game
