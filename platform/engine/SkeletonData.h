#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Affine2D.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {

class Sprite;

// A 2D skeleton as the skeletal animation player reads it: bones (parents before their children)
// with their setup placement, slots in draw order (each on a bone, showing one attachment of the
// current skin), skins (by slot and attachment name: a coloured rectangle placed on the slot's
// bone, showing its picture tinted by its colour, or the plain colour without one) and animations (per bone: rotation added to the setup, translation added, scale
// multiplied; per slot: a colour), each timeline a list of keys linear between their times. Units
// are the skeleton's own, y up, degrees counter-clockwise. Filled by whoever reads the skeleton's
// file (the game reads its own JSON form).
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        Color color{1, 1, 1, 1};
    };
    struct Region {
        float x = 0, y = 0, rotation = 0, width = 0, height = 0;
        Color color{1, 1, 1, 1};
        std::string image;                 // the picture's name, as the skeleton's file gives it
        std::shared_ptr<Sprite> sprite;    // the picture (none: a plain rectangle)
    };
    // One key: its time and up to two values (an angle, or x and y).
    struct Key {
        float time = 0;
        float a = 0, b = 0;
    };
    struct ColorKey {
        float time = 0;
        Color color{1, 1, 1, 1};
    };
    struct BoneTimelines {
        std::vector<Key> rotate, translate, scale;
    };
    struct Animation {
        float duration = 0;
        std::map<int, BoneTimelines> bones;                  // by bone index
        std::map<int, std::vector<ColorKey>> slotColors;     // by slot index
    };
    using Skin = std::map<std::string, std::map<std::string, Region>>;   // slot → attachment → region

    std::string name;
    float width = 0, height = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;

    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
};

// One slot as drawn: its rectangle's placement (the unit square's centre at the offset, its sides
// the columns, scaled to the region's size), its colour, its picture (none: plain) and the slot's
// index.
struct SkeletonSlotPose {
    int slot = 0;
    Affine2D placement;
    float width = 0, height = 0;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Sprite> sprite;
};

}  // namespace Platform::Engine
