#pragma once

namespace Game {

struct ColorConfig;

// Where the colour provider reads the current colour set: the set service, which answers the
// facade's colour table while a facade is active and the current set's otherwise. Bound by the
// project context's installer; the reference stays valid until the source's next change.
class IColorConfigSource {
public:
    virtual ~IColorConfigSource() = default;
    virtual const ColorConfig& GetColorConfig() const = 0;
};

}  // namespace Game
