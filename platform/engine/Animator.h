#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {

class CloneMap;
class Image;
class Sprite;
class Texture2D;

// A sprite animator: named states, each a run of frames (sprites) shown at its frame rate, that
// either loops or holds its last frame and then passes on to its next state when it names one.
// Play(name) starts a state at its first frame, which shows at once on the target image; playing
// the state already playing starts it again. A name without a state is refused: a warning
// "Animator.Play: state \"<name>\" could not be found" goes to the log and nothing changes. Time
// is the scaled game time unless `unscaledTime` is set. Copies keep the states, not the play.
class Animator final : public Cloneable<Animator> {
public:
    struct State {
        std::string name;
        std::vector<std::shared_ptr<Sprite>> frames;
        float frameRate = 12;
        bool loop = false;
        std::string next;   // the state that follows a state that does not loop (none when empty)
    };

    // The frames of a sheet of equal cells, read left to right and top to bottom: `count` cells from
    // cell `first`. Cells past the sheet are left out; a missing texture gives none.
    static std::vector<std::shared_ptr<Sprite>> SliceSheet(const std::shared_ptr<Texture2D>& sheet, int cellWidth,
                                                           int cellHeight, int first, int count);

    // Adds the state, or replaces the one of the same name.
    void AddState(State state);
    bool HasState(std::string_view name) const;
    bool Play(std::string_view name);

    // The state playing ("" before the first Play), its frame and how far through one pass it is (0..1).
    const std::string& CurrentState() const { return current_; }
    int CurrentFrame() const { return frame_; }
    float NormalizedTime() const;
    // The states played while a test records (Platform::CallRecording), in order, the passes to a
    // next state included; the game keeps none.
    const std::vector<std::string>& Played() const { return played_; }

    Image* target = nullptr;
    bool unscaledTime = false;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    const State* Find(std::string_view name) const;
    void Enter(const State& state);
    void Show() const;

    std::vector<State> states_;
    std::string current_;
    int frame_ = 0;
    double elapsed_ = 0;
    std::vector<std::string> played_;
};

}  // namespace Platform::Engine
