#pragma once

#include "framework/pools/CollectorModel.h"

namespace Lanmere::Tandrel::Models {

// What a pool of plain objects made from a model is built from: the model its prespawned objects
// are made with.
template <class TModel>
class ArgumentClassPoolModel : public CollectorModel {
public:
    TModel DefaultModel{};
};

}  // namespace Lanmere::Tandrel::Models
