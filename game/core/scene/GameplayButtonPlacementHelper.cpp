/*
 * Fits the left and right button holders to the wheel each time a WheelCreatedEvent arrives. The
 * event is followed from Initialize until Dismiss, and the top holder is remapped on cloning but
 * never moved.
 */
#include "game/core/scene/GameplayButtonPlacementHelper.h"

#include <limits>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

// The lowest possible order value, so that listeners of the same event that measure the holders
// find them already placed.
constexpr int BEFORE_EVERYONE = std::numeric_limits<int>::min();

void Inset(Platform::Engine::RectTransform* holder, const WheelCreatedEvent& event) {
    if (holder == nullptr) return;
    // A wheel wider than tall gives a negative half: a difference of -40 makes it -20, and the
    // holder grows by 20 at each end instead of shrinking. The horizontal offsets are kept.
    const float half = event.WheelHeightWidthDifference * 0.5f;
    holder->SetAnchorMax(event.WheelAnchorMax);
    holder->SetOffsetMax({holder->OffsetMax().x, -half});
    holder->SetOffsetMin({holder->OffsetMin().x, half});
}

}  // namespace

void GameplayButtonPlacementHelper::Initialize() {
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonPlacementHelper::Place), BEFORE_EVERYONE);
}

void GameplayButtonPlacementHelper::Dismiss() {
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonPlacementHelper::Place));
}

void GameplayButtonPlacementHelper::Place(const WheelCreatedEvent& event) {
    Inset(leftHolder, event);
    Inset(rightHolder, event);
}

void GameplayButtonPlacementHelper::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(topHolder);
    map.Remap(leftHolder);
    map.Remap(rightHolder);
}

}  // namespace Game
