/*
 * Looks up a bone's or slot's index by a linear scan over the names; the first match wins, and -1
 * means no such name.
 */
#include "platform/engine/SkeletonData.h"

namespace Platform::Engine {

int SkeletonData::FindBone(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(const std::string& slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Platform::Engine
