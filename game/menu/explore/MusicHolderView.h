#pragma once

#include <cstdint>
#include <functional>

#include "game/menu/explore/MusicPlayerModels.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class AudioSource;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AudioVisualizer;

// One song of the music player: its name (at y 10 over the "playing" line while it plays, at 0
// otherwise), the play icon while idle and the spectrum bars of the theme's source while it plays.
// A tap on an idle row makes it the playing one and calls the click action with its index; a tap
// on the playing row does nothing. Disabling the row removes its button's listeners.
class MusicHolderView final : public Platform::Engine::Cloneable<MusicHolderView> {
public:
    static constexpr float PLAYING_NAME_Y = 10;

    void Initialize(const MusicHolderViewModel& model);
    void ButtonOnClick();
    void OnOtherMusicClicked();
    void SetMusicVisualizer(Platform::Engine::AudioSource* source);
    void ClosePlayIcon();

    bool IsPlaying() const { return _isPlaying; }
    std::int32_t Index() const { return _index; }

    void OnDisable() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* songNameText = nullptr;
    Platform::Engine::Text* playingText = nullptr;
    Platform::Engine::Image* icon = nullptr;
    Platform::Engine::RectTransform* rectTransform = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;
    AudioVisualizer* audioVisualizer = nullptr;

private:
    void SetPlayingTextPosition();

    std::int32_t _index = 0;
    bool _isPlaying = false;
    std::function<void(std::int32_t)> _onMusicClicked;
    Platform::Engine::Color _darkPrimary;
    Platform::Engine::Color _lightOnPrimary;
};

}  // namespace Game
