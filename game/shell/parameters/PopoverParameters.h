#pragma once

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The earliest and latest closing times, in seconds, of popovers with and without a tap-to-close
// line. Read from "popover_parameters".
struct PopoverParameters {
    float minTimeTapToClosePopover = 0.0f;
    float maxTimeTapToClosePopover = 0.0f;
    float minTimeSimplePopover = 0.0f;
    float maxTimeSimplePopover = 0.0f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("minTimeTapToClosePopover", minTimeTapToClosePopover);
        v("maxTimeTapToClosePopover", maxTimeTapToClosePopover);
        v("minTimeSimplePopover", minTimeSimplePopover);
        v("maxTimeSimplePopover", maxTimeSimplePopover);
    }
};

}  // namespace Game
