/*
 * Holds one process-wide recorder pointer and forwards each Record call to it, doing nothing while
 * it is null; the pointer does not own the recorder, so whoever sets one must take it away before
 * it dies.
 */
#include "game/presentation/FeedbackRecorder.h"

namespace Game {
namespace {

FeedbackRecorder* theFeedbackRecorder = nullptr;

}  // namespace

FeedbackRecorder* FeedbackRecorder::Current() { return theFeedbackRecorder; }

void FeedbackRecorder::Set(FeedbackRecorder* recorder) { theFeedbackRecorder = recorder; }

void FeedbackRecorder::RecordSound(std::string_view operation) {
    if (theFeedbackRecorder != nullptr) theFeedbackRecorder->SoundPlayed(operation);
}

void FeedbackRecorder::RecordHaptic(VibrationType type) {
    if (theFeedbackRecorder != nullptr) theFeedbackRecorder->HapticPlayed(type);
}

void FeedbackRecorder::RecordTransient() {
    if (theFeedbackRecorder != nullptr) theFeedbackRecorder->TransientPlayed();
}

}  // namespace Game
