#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The weekly arena: open or not, its start day, the sets to complete after the first eligible one,
// and the set number from which it can open. Read from "arena_parameters".
struct ArenaParameters {
    bool isOpen = false;
    std::string startDay;
    std::int32_t minPlayedSetCount = 0;
    std::int32_t minReqSetCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isOpen", isOpen, Lanmere::Corvane::Tools::JsonAlias("IsOpen"));
        v("startDay", startDay, Lanmere::Corvane::Tools::JsonAlias("StartDay"));
        v("minPlayedSetCount", minPlayedSetCount, Lanmere::Corvane::Tools::JsonAlias("MinPlayedSetCount"));
        v("minReqSetCount", minReqSetCount, Lanmere::Corvane::Tools::JsonAlias("MinReqSetCount"));
    }
};

}  // namespace Game
