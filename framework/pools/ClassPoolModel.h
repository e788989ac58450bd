#pragma once

#include "framework/pools/CollectorModel.h"

namespace Lanmere::Tandrel::Models {

// What a pool of plain objects without a model is built from.
class ClassPoolModel : public CollectorModel {};

}  // namespace Lanmere::Tandrel::Models
