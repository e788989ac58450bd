/*
 * Finds a content template by scanning the catalogue in order; an id without an entry is logged
 * and gives null, so callers must check the result.
 */
#include "game/ui/sheets/SlidePopupContentData.h"

#include <string>

#include "platform/engine/LogConsole.h"

namespace Game {

const SlidePopupContentView* SlidePopupContentData::GetContentPrefab(std::string_view typeId) const {
    for (const ContentTypeData& entry : contentTypes) {
        if (entry.TypeId == typeId) return entry.ContentViewPrefab;
    }
    Platform::Engine::LogConsole::Error("Content type " + std::string(typeId) + " not found in SlidePopupContentData");
    return nullptr;
}

}  // namespace Game
