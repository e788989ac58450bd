#pragma once

#include "framework/listeners/Listener.h"
#include "framework/pools/CollectorModel.h"

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel::Models {

// What a pool of template copies is built from: the template's getter and the object under which
// waiting copies are kept (and the prespawned ones are made).
template <class TObject>
class ObjectPoolModel : public CollectorModel {
public:
    Listener<const TObject*()> PrefabGetter;
    Platform::Engine::GameObject* ParentTransform = nullptr;
};

}  // namespace Lanmere::Tandrel::Models
