/*
 * Seeds the set number on a first start and lets callers add or read goods by item kind. Both
 * by-kind methods resolve the kind through ItemClassOf, then use the inherited Add and Get.
 */
#include "game/economy/inventory/PlayerInventory.h"

#include <utility>

#include "game/core/constants/GameConstants.h"
#include "game/economy/items/SetNumberItem.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {

namespace {

constexpr const char* FIRST_START_REASON = "first_start";

}  // namespace

ItemTypeOutOfRangeError::ItemTypeOutOfRangeError(std::string paramName, std::int32_t actualValue)
    : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + paramName +
                        "')\nActual value was " + std::to_string(actualValue) + "."),
      paramName_(std::move(paramName)),
      actualValue_(actualValue) {}

void PlayerInventory::Initialize() {
    // Asks the store for "SoviPlayer.SetNumber" instead of reading the amount, since a set number
    // never stored reads 0, not its default 1.
    if (!Store().HasKey(KeyPrefix() + "." + SetNumberItem().key())) Reset<SetNumberItem>(FIRST_START_REASON);
}

const Platform::TypeInfo& PlayerInventory::ItemClassOf(ItemType itemType) const {
    const auto& map = GameConstants::ItemTypeMap();
    const auto found = map.find(itemType);
    // A kind mapped to null counts as missing, so the dereference below always has a target.
    if (found == map.end() || found->second == nullptr) {
        throw ItemTypeOutOfRangeError("itemType", static_cast<std::int32_t>(itemType));
    }
    return *found->second;
}

void PlayerInventory::AddByItemType(ItemType itemType, std::int32_t amount, std::string_view reason) {
    Add(ItemClassOf(itemType), amount, reason);
}

std::int32_t PlayerInventory::GetByItemType(ItemType itemType) { return Get(ItemClassOf(itemType)); }

}  // namespace Game
