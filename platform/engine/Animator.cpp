/*
 * Turns accumulated time into a frame number and hands that frame's sprite to the target image
 * when the number changes. Play and the passage to a following state both go through Enter, which
 * rewinds and shows the first frame; Update advances from there. The current state is kept by name
 * and looked up on each use, so it survives states_ being reallocated.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/runtime/CallRecording.h"

namespace Platform::Engine {

std::vector<std::shared_ptr<Sprite>> Animator::SliceSheet(const std::shared_ptr<Texture2D>& sheet, int cellWidth,
                                                          int cellHeight, int first, int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    if (!sheet || cellWidth <= 0 || cellHeight <= 0) return frames;
    const int columns = sheet->Width() / cellWidth;
    const int rows = sheet->Height() / cellHeight;
    // A negative first still counts towards the range: first −2 with count 5 gives cells 0, 1 and
    // 2. A cell larger than the sheet makes columns * rows zero, so the loop ends before the
    // division by columns.
    for (int cell = std::max(first, 0); cell < first + count && cell < columns * rows; ++cell) {
        const int column = cell % columns;
        const int row = cell / columns;
        // Rows count from the top of the sheet; sprite rectangles from its bottom edge.
        const Rect rect{static_cast<float>(column * cellWidth), static_cast<float>(sheet->Height() - (row + 1) * cellHeight),
                        static_cast<float>(cellWidth), static_cast<float>(cellHeight)};
        if (auto sprite = Sprite::Create(sheet, rect)) frames.push_back(std::move(sprite));
    }
    return frames;
}

void Animator::AddState(State state) {
    const auto same = std::find_if(states_.begin(), states_.end(), [&](const State& kept) { return kept.name == state.name; });
    if (same != states_.end()) {
        *same = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
}

const Animator::State* Animator::Find(std::string_view name) const {
    const auto found = std::find_if(states_.begin(), states_.end(), [&](const State& kept) { return kept.name == name; });
    return found != states_.end() ? &*found : nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

bool Animator::Play(std::string_view name) {
    const State* state = Find(name);
    if (state == nullptr) {
        LogConsole::Warning("Animator.Play: state \"" + std::string(name) + "\" could not be found");
        return false;
    }
    Enter(*state);
    return true;
}

void Animator::Enter(const State& state) {
    current_ = state.name;
    frame_ = 0;
    elapsed_ = 0;
    if (Platform::CallRecording::IsOn()) played_.push_back(state.name);
    Show();
}

float Animator::NormalizedTime() const {
    const State* state = Find(current_);
    if (state == nullptr || state->frames.empty() || state->frameRate <= 0) return 0;
    // One pass in seconds. elapsed_ runs on beyond it, in looping states too, so the result stays
    // at 1 once the first pass is over.
    const double length = static_cast<double>(state->frames.size()) / state->frameRate;
    return static_cast<float>(std::min(elapsed_ / length, 1.0));
}

void Animator::Show() const {
    const State* state = Find(current_);
    if (target == nullptr || state == nullptr || state->frames.empty()) return;
    target->SetSprite(state->frames[static_cast<std::size_t>(frame_)]);
}

void Animator::Update() {
    const State* state = Find(current_);
    // A state without frames or with no positive rate stands still, and its time does not count
    // either.
    if (state == nullptr || state->frames.empty() || state->frameRate <= 0) return;
    const Application& app = Application::Current();
    elapsed_ += unscaledTime ? app.UnscaledDeltaTime() : app.DeltaTime();
    const auto frames = static_cast<int>(state->frames.size());
    // The frame comes from the total time, not from a step per update, so slow updates skip
    // frames: 0.3 s at 12 frames a second is 3.6, frame 3.
    auto reached = static_cast<int>(std::floor(elapsed_ * state->frameRate));
    if (reached >= frames && !state->loop) {
        if (!state->next.empty()) {
            if (const State* next = Find(state->next)) {
                // The time beyond the end is carried into the next state, or each passage would
                // lose part of an update. Six frames at 12 last 0.5 s, so 0.53 s leaves 0.03. It
                // is taken before Enter, which zeroes elapsed_, and put back after.
                const double over = elapsed_ - static_cast<double>(frames) / state->frameRate;
                Enter(*next);
                elapsed_ = over;
                return;
            }
        }
        // Holds the last frame, also when next names a state that does not exist.
        reached = frames - 1;
    }
    const int shown = state->loop ? reached % frames : reached;
    if (shown != frame_) {
        frame_ = shown;
        Show();
    }
}

void Animator::RemapReferences(const CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(target);
    current_.clear();
    frame_ = 0;
    elapsed_ = 0;
    played_.clear();
}

}  // namespace Platform::Engine
