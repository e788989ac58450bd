#pragma once

#include <functional>

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BaseDoubleIconButtonView;
class ColorProvider;
class PlayButtonView;

// What a menu-button tutorial hands its view for one play: the button it introduces and its
// tutorial's end, the colours and the orb's two sounds, and (for the tutorials that end with the
// button lifted above a fade) the highlight request. The play button, the orb's parent and the
// canvas scale travel along unread. The last four fields tell the one shared view how this
// tutorial's orb runs: the button's side, whether the highlight starts with the orb, whether the
// button view goes to the animation as the button it reveals, and whether the button's images keep
// the alphas the button left them (a locked daily button). The profile view also puts back the
// icon colours it found (`restoresIconColors`).
struct ButtonTutorialData {
    PlayButtonView* playButtonView = nullptr;
    BaseDoubleIconButtonView* buttonView = nullptr;
    Platform::Engine::RectTransform* orbParentRt = nullptr;
    std::function<void()> onCompleteCallback;
    const ColorProvider* colorProvider = nullptr;
    std::function<void()> orbEnterSound;
    std::function<void()> orbMoveSound;
    float canvasScale = 1.0f;
    std::function<void()> requestHighlightCallback;   // empty for daily play, daily quest and profile

    bool isButtonLeftAligned = true;
    bool isForced = false;
    bool passesButton = true;
    bool overrideButtonAlpha = false;
    bool restoresIconColors = false;
};

// The six tutorials share the record; each keeps its own name for it.
using BotanicButtonTutorialData = ButtonTutorialData;
using DailyPlayButtonTutorialData = ButtonTutorialData;
using DailyQuestButtonTutorialData = ButtonTutorialData;
using KintsugiButtonTutorialData = ButtonTutorialData;
using MiniGameButtonTutorialData = ButtonTutorialData;
using ProfileButtonTutorialData = ButtonTutorialData;

}  // namespace Game
