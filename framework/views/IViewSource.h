#pragma once

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel::View {

// Where a view controller gets its view: Spawn makes one under the given parent object, Despawn
// takes it back. The game's view factories implement it (Spawn through the factory, Despawn
// destroying the view's object).
template <class TView>
class IViewSource {
public:
    virtual ~IViewSource() = default;
    virtual TView* Spawn(Platform::Engine::GameObject* parent) = 0;
    virtual void Despawn(TView* view) = 0;
};

}  // namespace Lanmere::Tandrel::View
