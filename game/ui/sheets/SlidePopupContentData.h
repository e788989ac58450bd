#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class SlidePopupContentView;

// The catalogue of sheet contents: each content type id with the template of its content view. Ids
// are compared exactly; the first match wins. The templates are not owned (they outlive it).
class SlidePopupContentData {
public:
    struct ContentTypeData {
        std::string TypeId;
        const SlidePopupContentView* ContentViewPrefab = nullptr;
    };

    // The content template of that id, or none (logged as an error).
    const SlidePopupContentView* GetContentPrefab(std::string_view typeId) const;

    // The catalogue of the scenes: the contents of the UI kit, made at the first call.
    static const SlidePopupContentData& Default();

    std::vector<ContentTypeData> contentTypes;
};

}  // namespace Game
