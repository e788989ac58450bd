#pragma once

#include <string>

#include "framework/listeners/Listener.h"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What an event button hands its holder's progress animation: its rectangle (where the effects go),
// the callback, the ring and the fill it goes to after the delay, the halo and stars effects, the
// icon, and whether the check then plays on the holder's group. Nothing is owned.
struct HolderProgressAnimationModel {
    Platform::Engine::RectTransform* parentTransform = nullptr;
    Lanmere::Tandrel::ListenerList<void()> onCompleteAction;
    Platform::Engine::Image* progressImage = nullptr;
    float delay = 0;
    float fillAmount = 0;
    const Platform::Engine::GameObject* haloVFX = nullptr;
    Platform::Engine::Image* iconImage = nullptr;
    const Platform::Engine::GameObject* starsVFX = nullptr;
    bool isCheckmarkEnabled = false;
    Platform::Engine::CanvasGroup* checkmarkCanvasGroup = nullptr;
};

// What an event button hands its holder's counter roll: the numbers from and to, the target, the
// holder's circle and the counter's text.
struct HolderProgressCountAnimationModel {
    std::string previousProgressString;
    std::string currentProgressString;
    std::string targetProgressString;
    Platform::Engine::Image* progressCountBackgroundImage = nullptr;
    Platform::Engine::Text* stageText = nullptr;
};

// The three events' holders take the same records.
using BotanicHolderAnimationModel = HolderProgressAnimationModel;
using KintsugiHolderAnimationModel = HolderProgressAnimationModel;
using MatchaHolderAnimationModel = HolderProgressAnimationModel;
using BotanicProgressCountAnimationModel = HolderProgressCountAnimationModel;
using KintsugiProgressCountAnimationModel = HolderProgressCountAnimationModel;
using MatchaProgressCountAnimationModel = HolderProgressCountAnimationModel;

}  // namespace Game
