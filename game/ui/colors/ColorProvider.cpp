/*
 * Answers colour lookups by joining the current set's table with the alpha table, both searched by
 * the names ColorTypeNames gives. The overload with an alpha step throws on a gap, while the other
 * returns the fallback colour. Inject has to run before lookups can find either table.
 */
#include "game/ui/colors/ColorProvider.h"

#include <stdexcept>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/colors/ColorConfig.h"
#include "game/ui/colors/ColorTypeNames.h"
#include "game/ui/colors/IColorConfigSource.h"

namespace Game {

namespace {

[[noreturn]] void MissingKey(const char* what, const char* name) {
    // This never returns, so the lookups can use the pointer or iterator they have just tested
    // without an else branch.
    throw std::out_of_range(std::string("The ") + what + " '" + name + "' is not configured.");
}

}  // namespace

ColorProvider::~ColorProvider() {
    // A later provider may have taken over the static pointer; destroying an older one must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

void ColorProvider::Inject(Lanmere::Tandrel::Injector& in) {
    in(_alphaConfig, false);
    in(_setService);
}

void ColorProvider::Initialize() {
    // Set before the event goes out, so that a receiver can already use Instance().
    instance_ = this;
    ::SendEvent(this, ColorProviderRegistered{});
}

Platform::Engine::Color ColorProvider::GetColor(ColorType colorType, Alpha alpha) const {
    const char* slot = ColorTypeNames::NameOf(colorType);
    const ColorConfig* set = CurrentSet();
    if (set == nullptr) MissingKey("colour slot", slot);
    const auto colour = set->setColorDictionary.find(slot);
    if (colour == set->setColorDictionary.end()) MissingKey("colour slot", slot);
    const char* step = ColorTypeNames::NameOf(alpha);
    if (_alphaConfig == nullptr) MissingKey("alpha step", step);
    const auto opacity = _alphaConfig->alphaDictionary.find(step);
    if (opacity == _alphaConfig->alphaDictionary.end()) MissingKey("alpha step", step);
    Platform::Engine::Color result = colour->second;
    // The step's opacity replaces the set's alpha: a colour stored at 0.5 with a step of 0.3 gives
    // 0.3, not 0.15.
    result.a = opacity->second;
    return result;
}

Platform::Engine::Color ColorProvider::GetColor(ColorType colorType) const {
    const ColorConfig* set = CurrentSet();
    if (set == nullptr) return _fallbackColor;
    const auto colour = set->setColorDictionary.find(ColorTypeNames::NameOf(colorType));
    return colour != set->setColorDictionary.end() ? colour->second : _fallbackColor;
}

const ColorConfig* ColorProvider::CurrentSet() const {
    IColorConfigSource* source = _setService.GetValue(false);
    // The pointer refers to the source's own table, so callers use it within one lookup and do not
    // store it.
    return source != nullptr ? &source->GetColorConfig() : nullptr;
}

}  // namespace Game
