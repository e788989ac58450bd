#pragma once

namespace Lanmere::Corvane::GameData::Tests {

// Resets the trackers and the ad, purchase, consent and social stand-ins they read, as a new
// process would start (the stored keys stay). Part of the SDK fixture's reset.
void ResetTrackers();

}  // namespace Lanmere::Corvane::GameData::Tests
