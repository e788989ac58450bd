/*
 * Sorts players by how accurately they play, using running means kept in the preference store.
 * Initialize reads the remote records, settles the starting segment in the inventory and follows
 * level ends only while a measurement is open. Each level end feeds the first mean until the
 * player is judged Accurate or Inaccurate; an Accurate player then feeds a second mean that can
 * raise the segment to SuperAccurate. The segment is held in memory, stored in the inventory and
 * passed to the remote configuration, and Dismiss ends both the remote callbacks and the event
 * subscription.
 */
#include "game/telemetry/AccuracySegmentationHelper.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AccuracySegmentationItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/parameters/AccuracySegmentationParameters.h"
#include "game/shell/parameters/SuperAccurateUserParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"

namespace Game {
namespace {

using Platform::Engine::LogConsole;

// The segment's name as the log lines write it.
std::string AccuracySegmentText(AccuracySegmentation segment) {
    for (const auto& [member, name] : EnumMembers(segment)) {
        if (member == segment) return std::string(name);
    }
    // A value without a listed name, such as an unexpected stored number, is logged as that
    // number.
    return std::to_string(static_cast<std::int32_t>(segment));
}

Platform::Engine::PreferenceStore& SegmentationPreferences() { return Platform::Engine::Application::Current().Preferences(); }

}  // namespace

AccuracySegmentationHelper::AccuracySegmentationHelper() = default;
AccuracySegmentationHelper::~AccuracySegmentationHelper() = default;

void AccuracySegmentationHelper::Inject(Lanmere::Tandrel::Injector& in) {
    // The other methods test both pointers for null before use, so missing services do not stop
    // them.
    in(_playerInventory, false);
    in(_analyticsEventDispatcher, false);
}

void AccuracySegmentationHelper::FetchRC() {
    // This method is also the callback it registers below: the first call joins and reads, and
    // later calls only read the records again.
    if (_callbacksJoined) {
        _parameters = RemoteConfigController::GetAccuracySegmentationParameters();
        _superParameters = RemoteConfigController::GetSuperAccurateUserParameters();
        return;
    }
    // Set before registering, so that a callback arriving during the registration takes the
    // reading branch instead of registering twice.
    _callbacksJoined = true;
    _parameters = RemoteConfigController::GetAccuracySegmentationParameters(TANDREL_LISTENER(this, &AccuracySegmentationHelper::FetchRC));
    _superParameters =
        RemoteConfigController::GetSuperAccurateUserParameters(TANDREL_LISTENER(this, &AccuracySegmentationHelper::FetchRC));
}

std::int32_t AccuracySegmentationHelper::LevelCount() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

void AccuracySegmentationHelper::Initialize() {
    FetchRC();
    // Without its records (or switched off) the feature leaves the stored segment and tells nobody.
    if (_parameters == nullptr || _superParameters == nullptr || _parameters->isActive < 1 || _playerInventory == nullptr) return;
    auto segment = static_cast<AccuracySegmentation>(_playerInventory->Get<AccuracySegmentationItem>());
    if (segment == AccuracySegmentation::None) {
        // The mean has to start with the first level, so a player who already has levels when
        // first seen is left out of the measurement for good.
        segment = LevelCount() != 0 ? AccuracySegmentation::WillNotBeCalculated : AccuracySegmentation::NotYetDetermined;
        _playerInventory->Add<AccuracySegmentationItem>(static_cast<std::int32_t>(segment), SET_REASON);
    }
    _accuracySegmentation = segment;
    // Passed on even when nothing is left to measure, since the remote configuration needs the
    // stored segment at each launch.
    RemoteConfigController::SetUserAccuracy(segment);
    // The second measurement stays open up to and including its end level: with endLevel 50, an
    // Accurate player at level count 50 still follows level ends, and one at 51 does not.
    const bool measuring = segment == AccuracySegmentation::NotYetDetermined ||
                           (segment == AccuracySegmentation::Accurate && _superParameters->endLevel >= LevelCount());
    if (!measuring) return;
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &AccuracySegmentationHelper::OnLevelCompleted));
    _isSubscribed = true;
}

void AccuracySegmentationHelper::Dismiss() {
    if (_callbacksJoined) {
        RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &AccuracySegmentationHelper::FetchRC));
        // Clearing the flag lets a later Initialize register the callbacks again.
        _callbacksJoined = false;
    }
    Unsubscribe();
}

void AccuracySegmentationHelper::Unsubscribe() {
    // Both the end of the second measurement and Dismiss come here, so the flag makes a repeated
    // call do nothing.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &AccuracySegmentationHelper::OnLevelCompleted));
}

void AccuracySegmentationHelper::OnLevelCompleted(const LastWordFoundEvent& payload) {
    switch (_accuracySegmentation) {
        // One branch runs per event, so the level end that completes the first measurement does
        // not also feed the second; the subscription stays and the next event goes to the Accurate
        // branch.
        case AccuracySegmentation::NotYetDetermined: UpdateAccuracy(payload.Accuracy); break;
        case AccuracySegmentation::Accurate: UpdateAccurateUserAccuracy(payload.Accuracy); break;
        case AccuracySegmentation::None: LogConsole::Error("User should not be in this state."); break;
        default: break;
    }
    RemoteConfigController::SetUserAccuracy(_accuracySegmentation);
}

void AccuracySegmentationHelper::StoreSegment(AccuracySegmentation segment) {
    _accuracySegmentation = segment;
    if (_playerInventory == nullptr) return;
    // The segment is stored as an item amount, so the old number is cleared before the new one is
    // added.
    _playerInventory->Reset<AccuracySegmentationItem>(UPDATE_REASON);
    _playerInventory->Add<AccuracySegmentationItem>(static_cast<std::int32_t>(segment), UPDATE_REASON);
}

void AccuracySegmentationHelper::UpdateAccuracy(float accuracy) {
    const std::int32_t n = LevelCount();
    // A daily or arena end before the first completed level would divide by zero and keep NaN.
    if (n <= 0 || _parameters == nullptr) return;
    auto& preferences = SegmentationPreferences();
    // Rebuilds the old total from the stored mean and n - 1 earlier samples: a mean of 0.8 at n =
    // 4 with a new accuracy of 0.6 gives (2.4 + 0.6) / 4 = 0.75.
    const float mean = (preferences.GetFloat(ACCURACY_SEGMENTATION_KEY, 0.0f) * static_cast<float>(n - 1) + accuracy) /
                       static_cast<float>(n);
    // Stored at every level end, so the measurement continues after a restart.
    preferences.SetFloat(ACCURACY_SEGMENTATION_KEY, mean);
    // The verdict waits until n - 1 reaches the configured level: with level 20 it falls at n =
    // 21. A mean equal to the threshold counts as Accurate.
    if (n - 1 < _parameters->level) return;
    const AccuracySegmentation segment =
        mean < _parameters->threshold ? AccuracySegmentation::Inaccurate : AccuracySegmentation::Accurate;
    LogConsole::Info("Accuracy Calculated : " + AccuracySegmentText(segment));
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->AccuracySegmentationEvent(segment, _parameters->level);
    StoreSegment(segment);
}

void AccuracySegmentationHelper::UpdateAccurateUserAccuracy(float accuracy) {
    // FetchRC can replace the records during the session, so they are tested again here.
    if (_parameters == nullptr || _superParameters == nullptr) return;
    const std::int32_t n = LevelCount();
    // The samples so far are counted from the first measurement's end, as the record defines them.
    const std::int32_t k = n - _parameters->level;
    if (k + 1 == 0) return;  // no mean to move (a level end before the first measurement's levels)
    auto& preferences = SegmentationPreferences();
    const float mean2 = (preferences.GetFloat(SECOND_ACCURACY_SEGMENTATION_KEY, 0.0f) * static_cast<float>(k) + accuracy) /
                        static_cast<float>(k + 1);
    preferences.SetFloat(SECOND_ACCURACY_SEGMENTATION_KEY, mean2);
    // With endLevel 50 this passes first at n = 51, the count at which Initialize no longer
    // subscribes.
    if (n - 1 < _superParameters->endLevel) return;
    LogConsole::Info("Second Accuracy Level reached : " + Platform::NumberText::RoundTrip(mean2));
    if (_analyticsEventDispatcher != nullptr) {
        // Sent before the threshold test, so the event carries the segment held so far, whatever
        // the second mean decides.
        _analyticsEventDispatcher->AccuracySegmentationEvent(_accuracySegmentation, _superParameters->endLevel);
    }
    // Comes before the threshold test so that either outcome ends the measurement; below the
    // threshold the player simply remains Accurate.
    Unsubscribe();
    if (mean2 < _superParameters->threshold) return;
    LogConsole::Info("Second Accuracy Calculated : " + AccuracySegmentText(AccuracySegmentation::SuperAccurate));
    StoreSegment(AccuracySegmentation::SuperAccurate);
}

}  // namespace Game
