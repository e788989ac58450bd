#pragma once

#include <string_view>
#include <vector>

#include "game/presentation/FeedbackRecorder.h"

namespace Game::Tests {

// Every sound effect operation (the sound manager's names: "PlayButtonPressed" …), haptic kind and
// transient haptic the game asks for while it lives, in call order, whether it sounded or vibrated
// or not. Make it before what it should hear (a fixture member hears the whole test, start-up and
// restarts included). Recorders nest: a newer one hears everything and hands it on to the one it
// replaced, which is set again when the newer one goes.
class PlayedFeedback final : public FeedbackRecorder {
public:
    PlayedFeedback() : previous_(FeedbackRecorder::Current()) { FeedbackRecorder::Set(this); }
    ~PlayedFeedback() { FeedbackRecorder::Set(previous_); }
    PlayedFeedback(const PlayedFeedback&) = delete;
    PlayedFeedback& operator=(const PlayedFeedback&) = delete;

    void SoundPlayed(std::string_view operation) override {
        sounds.push_back(operation);
        if (previous_ != nullptr) previous_->SoundPlayed(operation);
    }
    void HapticPlayed(VibrationType type) override {
        haptics.push_back(type);
        if (previous_ != nullptr) previous_->HapticPlayed(type);
    }
    void TransientPlayed() override {
        ++transients;
        if (previous_ != nullptr) previous_->TransientPlayed();
    }

    std::vector<std::string_view> sounds;
    std::vector<VibrationType> haptics;
    int transients = 0;

private:
    FeedbackRecorder* previous_;
};

}  // namespace Game::Tests
