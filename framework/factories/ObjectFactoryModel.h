#pragma once

#include "framework/factories/FactoryModel.h"
#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel::Models {

// What a factory of template copies is built from: the template's getter.
template <class TObject>
class ObjectFactoryModel : public FactoryModel {
public:
    Listener<const TObject*()> PrefabGetter;
};

}  // namespace Lanmere::Tandrel::Models
