#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class Routine;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;

// What a text animation runs on: the label, the preset's curve and timings, the frame hub that
// runs its routine, the wait before the first character and the fade-out's length.
struct TextAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Text* textComponent = nullptr;
    TextAnimationPreset textAnimationPreset;
    MonoActionService* monoActionService = nullptr;
    float initialDelay = 0;
    float fadeOutDuration = 0.5f;
};

// The per-character text effect: reveals (or hides) a label character by character by writing the
// alpha of each character's four vertices, optionally popping characters in scale, pausing at a
// character, swapping the text with a pop or a vertical slide, and fading the label out. The reveals
// and swaps run as a routine on the model's frame hub (the instance keeps the last one's handle);
// only the fade-out is a tween. An instance keeps the first label it is given and the character
// records gathered on its first reveal. The routines share the instance's state, so they run safely
// on when the instance goes; each ends when its time is up or its label is gone or inactive.
// Main thread only.
class TextAnimation final : public BaseUIAnimation {
public:
    static constexpr float SWAP_FADE_IN_DURATION = 0.5f;
    static constexpr float SWAP_POP_DURATION = 0.5f;
    static constexpr float SWAP_POP_MAX_SCALE = 1.5f;
    static constexpr float VERTICAL_SWAP_DURATION = 0.35f;
    static constexpr float VERTICAL_SWAP_OFFSET = 20.0f;
    static constexpr const char* BOLD_FONT_NAME = "Brandon_Text_Black SDF";
    static constexpr const char* LOG_TAG = "TextAnimation";

    using Colors = std::array<Platform::Engine::Color32, 4>;

    // One character slot of the label's layout.
    struct CharacterInfo {
        int vertexIndex = -1;
        int materialIndex = 0;
        Colors vertexColor{};
        Colors originalVertexColor{};
    };

    TextAnimation();

    void AnimateText(std::shared_ptr<TextAnimationModel> model);
    void AnimateTextWithScale(std::shared_ptr<TextAnimationModel> model, Platform::Engine::AnimationCurve popCurve);
    void AnimateTextStagePattern(std::shared_ptr<TextAnimationModel> model, Platform::Engine::AnimationCurve popCurve);
    // Pauses after the first character set in the bold font (after the first character without it).
    void AnimateTextByTime(std::shared_ptr<TextAnimationModel> model, float pauseDuration);
    void AnimateTextByTimeWithPause(std::shared_ptr<TextAnimationModel> model, int pauseAfterIndex, float pauseDuration);
    void AnimateScaleAndSwap(std::shared_ptr<TextAnimationModel> model, std::string newText, bool fadeIn);
    void AnimateVerticalSwap(std::shared_ptr<TextAnimationModel> model, std::string newText);
    // Stops the routine and fades the whole label out; the callback runs when the fade ends.
    void FadeAnimatedText(Action onComplete);

    // Text utilities on the raw text: a character from "<" through ">" belongs to a tag. Positions
    // and counts are code points.
    static int FindTargetFontTagEnd(std::string_view text, std::string_view fontName);
    static int CountVisibleCharactersUpToIndex(std::string_view text, int end);
    static int CountVisible(std::string_view text, int start, int end);
    static int GetFirstBoldCharIndex(const Platform::Engine::Text* label);
    static std::set<int> GetVisibleDigitIndicesBeforeFirstSlash(const Platform::Engine::Text* label);
    static Platform::Engine::Color32 LerpColor(Platform::Engine::Color32 color, float t, bool targetAlpha);
    static Platform::Engine::Vector3 ScaleVertexAround(Platform::Engine::Vector3 vertex, Platform::Engine::Vector3 centre,
                                                       float scale);

    // The records gathered so far (tests).
    const std::vector<CharacterInfo>& CharacterInfos() const;
    const std::vector<float>& CharacterStartTimes() const;
    const std::vector<float>& StartTimesAdjusted() const;
    bool IsRunning() const;

    struct State;

private:
    void TakeLabel(const std::shared_ptr<TextAnimationModel>& model);
    void StartReveal(std::shared_ptr<TextAnimationModel> model, bool cacheVertices, bool clearAlpha);
    void Start(Platform::Engine::Routine routine);

    std::shared_ptr<State> _state;
};

}  // namespace Game
