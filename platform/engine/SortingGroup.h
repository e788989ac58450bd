#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Platform::Engine {

// The sorting of a whole effect: a sorting layer and an order for the renderers below its object.
// The values are kept and readable; the display still draws each renderer by its own layer and
// order.
class SortingGroup final : public Cloneable<SortingGroup> {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name) { sortingLayerName_ = name; }

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

}  // namespace Platform::Engine
