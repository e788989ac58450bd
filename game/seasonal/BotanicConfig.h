// Stand-in: holds the plant-growing event's plants and growth stages (comes with the seasonal events)
#pragma once

namespace Game {

// Stand-in of the plant-growing event's configuration asset (its plants and growth stages), held
// by the project context's template. Empty here; the event comes with the seasonal events.
struct BotanicConfig {};

}  // namespace Game
