#pragma once

#include <string>

namespace Game {

// One chapter of the explore gallery, as far as the shell reads it: the name of the chapter's
// low-resolution background picture. The gallery's other fields join it when the gallery is built.
struct ExploreContentItem {
    std::string lowResImage;   // the low-resolution background's name
};

}  // namespace Game
