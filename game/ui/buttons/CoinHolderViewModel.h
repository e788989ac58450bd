#pragma once

#include <functional>
#include <string>

#include "framework/listeners/Listener.h"
#include "platform/engine/math/Color.h"

namespace Game {

class UpperFontSizeConfig;

// What a coin holder's view shows and calls: the balance's text, the coin's and the text's colour,
// the button's click, press and release actions, what runs after each count, and the font-size
// configuration that sizes the text (may be null: the label keeps its size). Nothing is owned.
struct CoinHolderViewModel {
    std::string CoinText;
    Platform::Engine::Color IconColor;
    Platform::Engine::Color TextColor;
    Lanmere::Tandrel::Listener<void()> ButtonClick;
    Lanmere::Tandrel::Listener<void()> ButtonPress;
    Lanmere::Tandrel::Listener<void()> ButtonRelease;
    std::function<void()> OnAnimationFinished;
    const ::Game::UpperFontSizeConfig* UpperFontSizeConfig = nullptr;
};

}  // namespace Game
