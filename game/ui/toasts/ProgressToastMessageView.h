#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/toasts/BaseToastMessageView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class RectProgressBarView;
struct ProgressToastMessageModel;

// The progress toast: a header with its icon, a description, a bar and a count "n/m" (n bold in the
// first colour, "/m" in the second). It slides in with the toast ease and stays 1.95 s (the wait x
// 1.3). A complete step also runs, 0.25 s after the slide starts: the sound, the count rising to
// m/m over 1 s (in-out sine) while the bar fills, the count fading out over 0.2 s and the check
// mark popping in (from scale 1.3 over 0.32 s, out-back, its alpha to 1 over 0.16 s). An early close
// stops only the slide; the completion runs on. Its template, built in code, is 350 x 100 under the
// top edge.
class ProgressToastMessageView final
    : public Platform::Engine::Cloneable<ProgressToastMessageView, BaseToastMessageView> {
public:
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 1.0f;
    static constexpr float WAIT_SCALER = 1.3f;
    static constexpr float COMPLETION_DELAY = 0.25f;
    static constexpr float COUNT_FADE_DURATION = 0.2f;
    static constexpr float CHECK_POP_DURATION = 0.32f;
    static constexpr float CHECK_FADE_DURATION = 0.16f;
    static constexpr float CHECK_START_SCALE = 1.3f;

    static ProgressToastMessageView& MakeTemplate();
    static const ProgressToastMessageView& Template();

    void Initialize(const ProgressToastMessageModel& model);
    void Animate() override;
    // The count's rich text: n condensed and bold in the first colour, then "/m" in the second.
    std::string ProgressText(std::int32_t current, std::int32_t max) const;
    // "#RRGGBB", upper-case, of the colour's red, green and blue.
    static std::string HexColor(Platform::Engine::Color color);

    const Platform::Tween::Sequence& CompletionTween() const { return completionTween; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RectProgressBarView* progressBarView = nullptr;
    Platform::Engine::Image* checkImage = nullptr;
    Platform::Engine::Image* headerIcon = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* progressText = nullptr;

private:
    Platform::Tween::Sequence AnimateCompletion();

    Platform::Engine::Color _descriptionFinishedColor;
    std::int32_t _progressTextFirstInteger = 0;
    std::int32_t _maxProgress = 0;
    std::string _currentProgressColorHex;
    std::string _targetProgressColorHex;
    bool _complete = false;
    std::function<void()> _completeSound;
    Platform::Tween::Sequence completionTween;
};

}  // namespace Game
