#pragma once

#include "framework/factories/FactoryModel.h"

namespace Lanmere::Tandrel::Models {

// What a factory of plain objects (or of components) is built from.
class NoArgFactoryModel : public FactoryModel {};

}  // namespace Lanmere::Tandrel::Models
