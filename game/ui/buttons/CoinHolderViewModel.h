#pragma once

#include <functional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/runtime/Listener.h"

namespace Game {

class UpperFontSizeConfig;

// What a coin holder's view shows and calls: the balance's text, the coin's and the text's colour,
// the button's click, press and release actions, what runs after each count, and the font-size
// configuration that sizes the text (may be null: the label keeps its size). Nothing is owned.
struct CoinHolderViewModel {
    std::string CoinText;
    Platform::Engine::Color IconColor;
    Platform::Engine::Color TextColor;
    Platform::Listener<void()> ButtonClick;
    Platform::Listener<void()> ButtonPress;
    Platform::Listener<void()> ButtonRelease;
    std::function<void()> OnAnimationFinished;
    const ::Game::UpperFontSizeConfig* UpperFontSizeConfig = nullptr;
};

}  // namespace Game
