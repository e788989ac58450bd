/*
 * Runs one song row through its two states, idle and playing, with _isPlaying deciding the name's
 * colour and height and whether the second line shows. Initialize copies the model and draws the
 * first state; a tap moves an idle row to playing by itself and then calls out with the row's
 * index. The way back to idle is OnOtherMusicClicked, which the popup calls on the row that played
 * before. The spectrum bars are switched on from outside, through SetMusicVisualizer. Missing
 * parts are skipped.
 */
#include "game/menu/explore/MusicHolderView.h"

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/AudioVisualizer.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void MusicHolderView::Initialize(const MusicHolderViewModel& model) {
    _darkPrimary = model.DarkPrimary;
    _lightOnPrimary = model.LightOnPrimary;
    _index = model.Index;
    _onMusicClicked = model.OnClickAction;
    _isPlaying = model.IsPlaying;
    if (songNameText != nullptr) {
        songNameText->SetText(model.SongName);
        songNameText->SetColor(_isPlaying ? _lightOnPrimary : _darkPrimary);
    }
    if (playingText != nullptr) {
        playingText->SetText(model.PlayingText);
        // Shown on the playing row only: in that row's name colour, solid, so that the small line
        // reads on the row's highlight.
        playingText->SetColor(_lightOnPrimary);
        playingText->GetGameObject().SetActive(_isPlaying);
    }
    if (icon != nullptr) icon->SetColor(_darkPrimary);
    if (button != nullptr) button->ButtonClickEvent += TANDREL_LISTENER(this, &MusicHolderView::ButtonOnClick);
    SetPlayingTextPosition();
}

void MusicHolderView::SetPlayingTextPosition() {
    if (songNameText == nullptr) return;
    Platform::Engine::RectTransform* rect = songNameText->GetRectTransform();
    // Only y changes with the state; x stays where the template put it.
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, _isPlaying ? PLAYING_NAME_Y : 0.0f});
    if (playingText != nullptr) playingText->GetGameObject().SetActive(_isPlaying);
}

void MusicHolderView::ButtonOnClick() {
    if (_isPlaying) return;
    // Set before the callback runs, so a further tap already returns at the test above.
    _isPlaying = true;
    if (songNameText != nullptr) songNameText->SetColor(_lightOnPrimary);
    SetPlayingTextPosition();
    if (_onMusicClicked) _onMusicClicked(_index);
    // The callback has the bars shown in the icon's place, so the icon goes.
    ClosePlayIcon();
}

void MusicHolderView::OnOtherMusicClicked() {
    if (audioVisualizer != nullptr) audioVisualizer->GetGameObject().SetActive(false);
    // Cleared before SetPlayingTextPosition, which reads it to lower the name and hide the second
    // line.
    _isPlaying = false;
    SetPlayingTextPosition();
    if (songNameText != nullptr) songNameText->SetColor(_darkPrimary);
    if (icon != nullptr) icon->GetGameObject().SetActive(true);
}

void MusicHolderView::SetMusicVisualizer(Platform::Engine::AudioSource* source) {
    if (audioVisualizer == nullptr) return;
    // The source is passed on unchanged and can be null, when the controller has no sound manager;
    // the bars are shown all the same.
    audioVisualizer->SetAudioSource(source);
    audioVisualizer->SetBarColors(_lightOnPrimary);
    audioVisualizer->GetGameObject().SetActive(true);
}

void MusicHolderView::ClosePlayIcon() {
    if (icon != nullptr) icon->GetGameObject().SetActive(false);
}

void MusicHolderView::OnDisable() {
    if (button != nullptr) button->ResetAllListeners();
}

void MusicHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(songNameText);
    map.Remap(playingText);
    map.Remap(icon);
    map.Remap(rectTransform);
    map.Remap(button);
    map.Remap(audioVisualizer);
}

}  // namespace Game
