/*
 * Keeps one process-wide table of the nine stages, filled from built-in values on first use and
 * then edited in place by the remote record. Readers get spans and references into that table, so
 * a later override shows through what they already hold. The stone costs are held twice, in the
 * definitions and in a flat array, and both are written together.
 */
#include "game/minigame/MiniGameStageLayoutConfig.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/shell/parameters/MiniGameParameters.h"

namespace Game {
namespace {

constexpr std::size_t STAGE_COUNT = 9;

// The numbers run index, rows, columns, stones, moves: stage 3 is a 2x4 board for 12 stones with 9
// moves. Each grid has an even number of slots, which pairs need.
std::array<MiniGameStageDefinition, STAGE_COUNT> BuiltInStages() {
    return {{
        {0, 2, 2, 6, 6, "Memory I", "Begin with a gentle 2x2 board."},
        {1, 2, 3, 8, 8, "Memory II", "More tiles join the board. Keep your focus."},
        {2, 2, 4, 10, 10, "Memory III", "Pairs hide across eight cards."},
        {3, 2, 4, 12, 9, "Memory IV", "The challenge grows. Stay sharp."},
        {4, 2, 4, 15, 8, "Memory V", "Fewer moves. Choose wisely."},
        {5, 3, 4, 18, 14, "Memory VI", "Twelve tiles test your memory."},
        {6, 3, 4, 22, 12, "Memory VII", "Patterns repeat\u2014can you keep up?"},
        {7, 3, 4, 28, 11, "Memory VIII", "The ritual intensifies."},
        {8, 3, 4, 35, 10, "Memory IX", "Stones glow brighter with each match."},
    }};
}

struct StageTable {
    std::array<MiniGameStageDefinition, STAGE_COUNT> definitions = BuiltInStages();
    std::array<std::int32_t, STAGE_COUNT> requirements{};

    StageTable() { FillRequirements(); }
    void FillRequirements() {
        for (std::size_t i = 0; i < STAGE_COUNT; ++i) requirements[i] = definitions[i].RequiredTempleStones;
    }
};

StageTable& Table() {
    static StageTable table;
    return table;
}

}  // namespace

std::int32_t MiniGameStageLayoutConfig::StageCount() { return static_cast<std::int32_t>(STAGE_COUNT); }

std::span<const MiniGameStageDefinition> MiniGameStageLayoutConfig::Stages() { return Table().definitions; }

const MiniGameStageDefinition& MiniGameStageLayoutConfig::GetStage(std::int32_t stageIndex) {
    // Index -1 gives stage 0 and index 9 gives stage 8, so the lookup stays inside the array.
    const std::int32_t index = std::clamp(stageIndex, 0, StageCount() - 1);
    return Table().definitions[static_cast<std::size_t>(index)];
}

std::span<const std::int32_t> MiniGameStageLayoutConfig::GetStageRequirements() { return Table().requirements; }

void MiniGameStageLayoutConfig::ApplyRemoteConfig(const MiniGameParameters* parameters) {
    if (parameters == nullptr) return;
    StageTable& table = Table();
    // Each list has its own bound: four move counts with twelve costs change the moves of stages 0
    // to 3 and the costs of all nine.
    const std::size_t moves = std::min(parameters->MoveCountArray.size(), STAGE_COUNT);
    for (std::size_t i = 0; i < moves; ++i) table.definitions[i].MoveCount = parameters->MoveCountArray[i];
    const std::size_t stones = std::min(parameters->RequiredStoneArray.size(), STAGE_COUNT);
    for (std::size_t i = 0; i < stones; ++i) {
        table.definitions[i].RequiredTempleStones = parameters->RequiredStoneArray[i];
        table.requirements[i] = parameters->RequiredStoneArray[i];
    }
}

// Assigns into the existing table, so spans and references handed out earlier stay valid and show
// the built-in values again.
void MiniGameStageLayoutConfig::ResetForTests() { Table() = StageTable(); }

}  // namespace Game
