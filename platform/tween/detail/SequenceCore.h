#pragma once

#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace Platform::Tween::detail {

// A sequence: items placed on a timeline, each a tween (from its start to its start plus its full
// duration) or a callback (at one time). Moving the timeline forward visits the items in the order
// they were added, backward in reverse order, so that the item added later decides what shows
// going forward and rewinding restores the earliest start values. A callback fires when the
// timeline crosses its time, in either direction; a callback at 0 fires at the start of a cycle.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        double end = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
    };

    explicit SequenceCore(TweenManager& manager);

    // Structure; each refuses (with a log line) once the sequence is nested or has started.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert_, tween); }
    bool InsertCallback(double at, Callback callback);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);

    void Release() override;

private:
    bool CanChange(const char* what) const;
    void ApplyMove(double from, double to, bool firstApply, bool fire) override;
    void KillItems(bool fireOnKill) override;
    void ResetForReplay() override;
    // Moves the timeline to `to` (an eased timeline position), visiting the items crossed.
    void MoveTimeline(double to, bool fire);
    double Eased(double rawTimeline) const;
    double CycleStart(std::int64_t loop) const;
    double CycleEnd(std::int64_t loop) const;

    std::vector<Item> items_;
    double lastInsert_ = 0.0;   // where the item added last starts: Join places there
    double timeline_ = 0.0;
    bool timelineFresh_ = true; // nothing visited in this cycle yet: items at the start are due
};

}  // namespace Platform::Tween::detail
