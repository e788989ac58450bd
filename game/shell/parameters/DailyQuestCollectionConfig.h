#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The koi introduction's day delta and the length of the koi serenity activation. Read from
// "daily_quest_collection_config".
struct DailyQuestCollectionConfig {
    std::int32_t KoiIntroductionDayDelta = 0;
    float KoiSerenityActivationDuration = 0.0f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("KoiIntroductionDayDelta", KoiIntroductionDayDelta);
        v("KoiSerenityActivationDuration", KoiSerenityActivationDuration);
    }
};

}  // namespace Game
