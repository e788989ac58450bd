#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Utf.h"

namespace Game::Tests {

// One finger on the screen, in screen pixels: each press, step of a move and release goes to the
// input and to the current event system and is followed by one frame (`step`).
class Finger {
public:
    explicit Finger(std::function<void()> step) : step_(std::move(step)) {}

    void Press(Platform::Engine::Vector2 at) {
        position_ = at;
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        step_();
    }
    // Moves in `steps` equal steps, one frame each.
    void MoveTo(Platform::Engine::Vector2 to, int steps = 6) {
        const Platform::Engine::Vector2 from = position_;
        for (int i = 1; i <= steps; ++i) {
            position_ = {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
            Platform::Engine::Input::PointerMoved(position_);
            Platform::Engine::EventSystem::Current()->PointerMove(position_);
            step_();
        }
    }
    void Release() {
        Platform::Engine::Input::PointerReleased(position_);
        Platform::Engine::EventSystem::Current()->PointerUp(position_);
        step_();
    }
    // Presses on the first point, moves over the others in turn and releases.
    void Swipe(const std::vector<Platform::Engine::Vector2>& points) {
        Press(points.at(0));
        for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
        Release();
    }

    Platform::Engine::Vector2 Position() const { return position_; }

private:
    std::function<void()> step_;
    Platform::Engine::Vector2 position_;
};

// The screen points of the wheel's letters that spell `word`, each letter taken once; empty when
// the wheel's letters cannot spell it.
inline std::vector<Platform::Engine::Vector2> WordPath(const WheelView& wheel, std::string_view word) {
    std::vector<Platform::Engine::Vector2> points;
    std::vector<bool> used(wheel.GetLetters().size(), false);
    for (char32_t c : Platform::Utf::ToUtf32(word)) {
        const std::u32string one(1, c);
        std::size_t slot = 0;
        while (slot < used.size() && (used[slot] || Platform::Utf::ToUtf32(wheel.GetLetters()[slot]->l) != one)) ++slot;
        if (slot == used.size()) return {};
        used[slot] = true;
        points.push_back(wheel.GetLetters()[slot]->selfRectTransform->WorldPosition());
    }
    return points;
}

}  // namespace Game::Tests
