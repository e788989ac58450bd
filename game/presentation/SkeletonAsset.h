#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/SkeletonData.h"

namespace Game {

// Reads a 2D skeleton of the packaged resources ("Skeletons/Phoenix"), in the form the content tool
// writes (tools/make_skeletons.py), into the engine's skeleton data, with the regions' pictures
// ("Skeletons/Phoenix/<image>.png"). Each resource is read once per process and shared. A missing or
// unreadable resource is none (logged when unreadable); a missing picture leaves a plain region.
class SkeletonAsset {
public:
    static std::shared_ptr<const Platform::Engine::SkeletonData> Load(std::string_view resourcePath);
    // The skeleton of that text, or none when it is not one (pictures named, not read).
    static std::shared_ptr<const Platform::Engine::SkeletonData> Parse(std::string_view text);
};

}  // namespace Game
