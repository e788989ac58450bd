#pragma once

#include <string>

namespace Game {

// Where a view's effects draw: a canvas sorting order on a named sorting layer.
struct VFXSortData {
    int SortingOrder = 0;
    std::string SortingLayerName;
};

}  // namespace Game
