// The koi's skeletal-animation skin names, by koi id
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/core/json/JsonMarkers.h"

namespace Platform::Engine {
class Resources;
}  // namespace Platform::Engine

namespace Game {

// The koi kinds by number; a koi id is used as the kind of the same number.
enum class FishType : std::int32_t {
    Fish1 = 0, Fish2, Fish3, Fish4, Fish5, Fish6, Fish7, Fish8, Fish9, Fish10, Fish11, Fish12, Fish13, Fish14,
    Fish15, Fish16, Fish17, Fish18, Fish19, Fish20, Fish21, Fish22, Fish23, Fish24, Fish25, Fish26, Fish27,
};

// "Fish1" … "Fish27"; the number itself for a value outside the list.
std::string FishTypeName(FishType type);

// The skin name of each koi kind and the fallback skin of a kind the map lacks. A configuration
// asset held by the project context, read from the packaged "Koi/FishSkeletonConfig" (the
// map's keys are the kinds' names).
struct FishSkeletonConfig {
    static constexpr const char* RESOURCE_PATH = "Koi/FishSkeletonConfig";

    std::map<std::string, std::string> fishSkeletonDictionary;
    std::string fallbackFishSkeleton;

    // The kind's skin name; a kind the map lacks logs an error and gives the fallback.
    std::string GetSkeletonName(FishType type) const;

    static FishSkeletonConfig Load(const Platform::Engine::Resources& resources);

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("fishSkeletonDictionary", fishSkeletonDictionary);
        v("fallbackFishSkeleton", fallbackFishSkeleton);
    }
};

}  // namespace Game
