#pragma once

#include <string_view>

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BaseInfoPopupViewModel.h"

namespace Game {

class ColorProvider;

// The information popups' model: a localised text (LightMediumContrastPrimary) and a "GotItText"
// button (LightPrimaryContainer behind LightPrimary, its ripple LightMediumContrastPrimary at 30 %,
// its minimum width 80 narrower) on a DarkHighContrastPrimary panel. The button's click, press and
// release are the owner's.
BaseInfoPopupViewModel MakeGotItPopupModel(std::string_view textKey, const ColorProvider* colors,
                                           const ButtonVFXData& vfxData,
                                           const Lanmere::Tandrel::ListenerList<void()>& onClick,
                                           const Lanmere::Tandrel::ListenerList<void()>& onPress,
                                           const Lanmere::Tandrel::ListenerList<void()>& onRelease);

}  // namespace Game
