// Stand-in: the vase-repair scene's vase animations (comes with the feature animations)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"

namespace Game {

struct KintsugiVaseView;

// What the vase animations are given: the stage, the vase, the wait before the vase's silhouette
// shows and the actions the animations call (the charging haptics, the piece placement's haptic,
// the placement's end, the vase's glow and the piece-placed callback).
struct KintsugiBackgroundAnimationModel {
    std::int32_t stageIndex = 0;
    KintsugiVaseView* vase = nullptr;
    float vaseHeight = 0;
    float WaitTimeForVaseSilhouette = 0;
    std::function<void()> hapticAction;
    std::function<void()> piecePlacementHapticAction;
    std::function<void()> onPiecePlacementCompleted;
    std::function<void()> vaseGlowAction;
    std::function<void()> piecePlacedCallback;
};

// Stand-in of the vase animations: each call is recorded by name with the model's stage ("Stage
// Intro 3"), the initial state is kept, and the sequences are empty; the gluing and the orb's
// arrival call the model's actions at once. The zooms, the pieces' flights and the gold orb come
// with the feature animations.
class KintsugiBackgroundAnimation {
public:
    void SetAnimInitialState(const KintsugiBackgroundAnimationModel& model) { Record("InitialState", model); }
    Platform::Tween::Sequence AnimateBackgroundOpening(const KintsugiBackgroundAnimationModel& model) { return Record("Opening", model); }
    Platform::Tween::Sequence AnimateIntroBackgroundOpening(const KintsugiBackgroundAnimationModel& model) {
        return Record("IntroOpening", model);
    }
    Platform::Tween::Sequence AnimateStageIntro(const KintsugiBackgroundAnimationModel& model) { return Record("StageIntro", model); }
    // The piece is glued at once: the placement's haptic, the piece-placed callback and the
    // placement's end run in the call.
    Platform::Tween::Sequence AnimateStageOutro(const KintsugiBackgroundAnimationModel& model) {
        for (const auto& action : {model.piecePlacementHapticAction, model.piecePlacedCallback, model.onPiecePlacementCompleted}) {
            if (action) action();
        }
        return Record("StageOutro", model);
    }
    // The gold orb arrives at once: the charging haptics and the vase's glow start in the call.
    Platform::Tween::Sequence AnimateFinalStage(const KintsugiBackgroundAnimationModel& model) {
        if (model.piecePlacedCallback) model.piecePlacedCallback();
        if (model.hapticAction) model.hapticAction();
        if (model.vaseGlowAction) model.vaseGlowAction();
        return Record("FinalStage", model);
    }
    Platform::Tween::Sequence AnimateAppear(const KintsugiBackgroundAnimationModel& model) { return Record("Appear", model); }

    std::vector<std::string> calls;   // "<name> <stage>" in call order

private:
    Platform::Tween::Sequence Record(const char* name, const KintsugiBackgroundAnimationModel& model) {
        calls.push_back(std::string(name) + " " + std::to_string(model.stageIndex));
        return {};
    }
};

}  // namespace Game
