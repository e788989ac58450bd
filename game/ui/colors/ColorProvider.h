#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Lazy.h"
#include "game/ui/colors/ColorType.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel {
class Injector;
}

namespace Game {

struct AlphaConfig;
struct ColorConfig;
class IColorConfigSource;

// The one app-wide answer to "which colour is this slot": the current colour set (the set
// service's colour table, read anew at each lookup, so a switch to a facade's colours shows in the
// very next answer) and the alpha configuration's opacity for each step.
// - GetColor(type): the set's colour with its own alpha; opaque magenta when the set lacks the
//   slot, so gaps in a set's table show on screen.
// - GetColor(type, alpha): the set's red, green and blue with the step's opacity. A slot missing
//   from the set, or a step missing from the alpha configuration, is a configuration error: the
//   lookup throws std::out_of_range naming the key.
// Without a colour source every slot is missing. Initialize makes this provider the static
// instance, for components that are not injected (the colour requesters), and then sends
// ColorProviderRegistered. Lives in the project context, which owns it, the alpha configuration
// and the source.
class ColorProvider final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr Platform::Engine::Color FALLBACK_COLOR{1, 0, 1, 1};

    ~ColorProvider() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    Platform::Engine::Color GetColor(ColorType colorType, Alpha alpha) const;
    Platform::Engine::Color GetColor(ColorType colorType) const;

    // The provider that initialised last and still lives, or null.
    static ColorProvider* Instance() { return instance_; }

private:
    const ColorConfig* CurrentSet() const;

    AlphaConfig* _alphaConfig = nullptr;
    mutable Lanmere::Tandrel::Lazy<IColorConfigSource> _setService;   // looked up at the first lookup
    Platform::Engine::Color _fallbackColor = FALLBACK_COLOR;

    static inline ColorProvider* instance_ = nullptr;
};

}  // namespace Game
