/*
 * Fills a toast controller's colour provider pointer; the false lets injection go on without a
 * provider.
 */
#include "game/ui/toasts/BaseToastMessageViewController.h"

#include "framework/injection/Injector.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

void InjectToastColorProvider(Lanmere::Tandrel::Injector& in, ColorProvider*& colorProvider) { in(colorProvider, false); }

}  // namespace Game
