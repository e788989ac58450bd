#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/telemetry/types/AccuracySegmentation.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class AnalyticsEventDispatcher;
class PlayerInventory;
struct AccuracySegmentationParameters;
struct LastWordFoundEvent;
struct SuperAccurateUserParameters;

// Sorts a new player once into an accuracy segment from the mean accuracy of their first levels
// ("accuracy_segmentation_parameters": `level` levels against `threshold`), then measures an
// Accurate player further up to `endLevel` ("superaccurate_user_parameter") for SuperAccurate.
// The segment is the AccuracySegmentationItem of the player inventory and is handed to the
// remote-configuration facade at start and after every level end. A missing record switches the
// feature off; a level end before the first completed level (n 0) moves no mean. App-wide, eager.
class AccuracySegmentationHelper final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* ACCURACY_SEGMENTATION_KEY = "segmentation_accuracy";
    static constexpr const char* SECOND_ACCURACY_SEGMENTATION_KEY = "second_segmentation_accuracy";
    static constexpr const char* SET_REASON = "set_accuracy";
    static constexpr const char* UPDATE_REASON = "update_accuracy";

    AccuracySegmentationHelper();
    ~AccuracySegmentationHelper() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Reads both records and joins their fetch callbacks (once), so a later fetch reads them again.
    void FetchRC();

    AccuracySegmentation Segmentation() const { return _accuracySegmentation; }
    bool IsSubscribed() const { return _isSubscribed; }

private:
    void OnLevelCompleted(const LastWordFoundEvent& payload);
    void UpdateAccuracy(float accuracy);
    void UpdateAccurateUserAccuracy(float accuracy);
    void StoreSegment(AccuracySegmentation segment);
    void Unsubscribe();
    std::int32_t LevelCount() const;

    PlayerInventory* _playerInventory = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    std::shared_ptr<AccuracySegmentationParameters> _parameters;
    std::shared_ptr<SuperAccurateUserParameters> _superParameters;
    AccuracySegmentation _accuracySegmentation = AccuracySegmentation::None;
    bool _isSubscribed = false;
    bool _callbacksJoined = false;
};

}  // namespace Game
