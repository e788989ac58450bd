#include "game/menu/MenuUIController.h"

#include "game/core/sets/SetService.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void MenuUIController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService);
    in(_colorProvider);
}

void MenuUIController::Initialize() {
    if (background != nullptr) background->SetColor(_colorProvider->GetColor(ColorType::DarkPrimary));
}

void MenuUIController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(background);
}

}  // namespace Game
