#pragma once

#include "game/core/board/NormalBoardCreator.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaService;

// The arena's crossed board: the normal layout and holder rule, seeded with the arena level number.
// The arena service is app-wide and outlives it.
class ArenaBoardCreator : public NormalBoardCreator {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t LevelRandomSeed() const override;
    GameMode CurrentGameMode() const override { return GameMode::Arena; }

private:
    ArenaService* _arenaService = nullptr;
};

}  // namespace Game
