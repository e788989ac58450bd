#pragma once

#include <memory>

namespace Game {

struct BotanicConfig;
struct KintsugiVaseConfig;

// The weekly events' catalogues as the game ships them, made here from their own rules: five
// vases "Kintsugi_<Name>" (each a body of revolution of its own profile, broken into five stages of
// pieces along seams of its own), a tutorial vase and a plain fallback; five plants with their
// growth states from seed to bloom, a tutorial plant and a fallback.
namespace SeasonalContent {

constexpr int VASE_STAGE_COUNT = 5;

std::shared_ptr<KintsugiVaseConfig> MakeKintsugiVaseConfig();
std::shared_ptr<BotanicConfig> MakeBotanicConfig();

}  // namespace SeasonalContent

}  // namespace Game
