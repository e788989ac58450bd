/*
 * Adds up frame times, turns the sum into a slow sine and writes it on each update to the material
 * instance taken from the bubble controller on enabling.
 */
#include "game/animations/ShaderTimeScroller.h"

#include <cmath>

#include "game/animations/KoiBubbleVFXController.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Material.h"

namespace Game {
namespace {

int CustomTimeId() {
    static const int id = Platform::Engine::Material::PropertyToId("_CustomTime");
    return id;
}

}  // namespace

void ShaderTimeScroller::OnEnable() {
    _shaderTime = 0;
    // Fetched on enabling and not again in Update: while it is null the time still runs but
    // nothing is written.
    _materialInstance = koiBubbleVFXController != nullptr ? koiBubbleVFXController->GetMaterialInstance() : nullptr;
}

void ShaderTimeScroller::Update() {
    _shaderTime += static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
    // Stays within -10 and 10, one full swing taking 2π / 0.1, about 63 s. At 5 s the value is
    // sin(0.5) x 10, about 4.8.
    _sinusoidalTime = std::sin(_shaderTime * 0.1f) * 10.0f;
    if (_materialInstance != nullptr) _materialInstance->SetFloat(CustomTimeId(), _sinusoidalTime);
}

void ShaderTimeScroller::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(koiBubbleVFXController);
}

}  // namespace Game
