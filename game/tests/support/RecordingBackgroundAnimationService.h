#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/presentation/BackgroundAnimationService.h"

namespace Game::Tests {

// The animated background seen from its callers: it animates nothing and follows nothing, and
// records in call order each facade layer shown ("5" or "arena"), its disposal ("dispose"), each
// unload ("unload"), each slowing down and speeding up of the particles ("slow down", "speed up")
// and each pause and resume ("pause", "resume").
class RecordingBackgroundAnimationService final : public BackgroundAnimationService {
public:
    void Initialize() override {}
    void Dismiss() override {}
    void LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana) override {
        calls.push_back(isNirvana ? std::string("arena") : std::to_string(setIndex));
    }
    void DisposeFacadeBackgroundAnimation() override { calls.push_back("dispose"); }
    void UnloadOldBackgroundAnimation() override { calls.push_back("unload"); }
    void SlowDownBackgroundParticles() override { calls.push_back("slow down"); }
    void SpeedUpBackgroundParticles() override { calls.push_back("speed up"); }
    void PauseCurrentAnimation() override { calls.push_back("pause"); }
    void ResumeCurrentAnimation() override { calls.push_back("resume"); }

    std::vector<std::string> calls;
};

}  // namespace Game::Tests
