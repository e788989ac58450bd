#pragma once

namespace Lanmere::Tandrel { class Context; }

namespace Game {

class FadeView;

// The fade panels of a scene, registered alike by the loader, game, menu and tutorial-level scenes:
// FadeProvider made on first use, the panel pool (copies of `fadeViewTemplate`, which must outlive
// the scene) and the controller pool made at once, each keeping at least POOL_SIZE objects.
class FadeRegistration {
public:
    static constexpr int POOL_SIZE = 3;

    FadeRegistration() = delete;

    static void Register(Lanmere::Tandrel::Context& context, const FadeView* fadeViewTemplate);
};

}  // namespace Game
