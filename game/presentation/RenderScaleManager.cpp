/*
 * Holds one scale manager for the run and writes the render scale into the application's settings.
 * Instance creates the object on first use, Awake registers it and OnDestroy clears the
 * registration. The performance and frame rate methods only choose a number; SetRenderScale does
 * the clamping, writing and logging for both.
 */
#include "game/presentation/RenderScaleManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/logging/Log.h"

namespace Game::Utils {

namespace {

RenderScaleManager*& Current() {
    static RenderScaleManager* instance = nullptr;
    return instance;
}

// The shortest text that reads back as the number ("0.7", "85").
std::string Number(float value) {
    // to_chars writes no terminating zero, so the string is built from the range it reports.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

RenderScaleManager& RenderScaleManager::Instance() {
    if (Current() == nullptr) {
        auto& object = Platform::Engine::GameObject::Create("RenderScaleManager");
        object.SurviveSceneLoads();
        object.AddComponent<RenderScaleManager>();
    }
    // This relies on Awake having filled the pointer while the component was being added.
    return *Current();
}

void RenderScaleManager::ResetForTests() { Current() = nullptr; }

void RenderScaleManager::Awake() {
    // A duplicate leaves before registering, and the check in OnDestroy then keeps its destruction
    // from clearing the first one's pointer.
    if (Current() != nullptr && Current() != this) {
        Platform::Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    Current() = this;
    hasPipeline_ = Platform::Engine::Application::TryCurrent() != nullptr;
    if (!hasPipeline_) Lanmere::Corvane::Core::Log::Error(LOG_TAG, "No render pipeline asset found");
}

void RenderScaleManager::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

void RenderScaleManager::SetRenderScale(float scale) {
    if (!hasPipeline_) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, "No render pipeline asset found");
        return;
    }
    scale = std::clamp(scale, MIN_SCALE, MAX_SCALE);
    Platform::Engine::Application::Current().Settings().RenderScale = scale;
    Lanmere::Corvane::Core::Log::Info(LOG_TAG, "Render Scale değiştirildi: " + Number(scale) + " (" + Number(scale * 100.0f) + "%)");
}

float RenderScaleManager::GetRenderScale() const {
    if (!hasPipeline_) return 1.0f;
    return Platform::Engine::Application::Current().Settings().RenderScale;
}

void RenderScaleManager::SetRenderScaleByPerformance(int level) {
    constexpr float scales[] = {0.7f, 0.85f, 1.0f, 1.2f};
    // Levels outside the table leave the scale unchanged.
    if (level < 0 || level > 3) return;
    SetRenderScale(scales[level]);
}

void RenderScaleManager::AdjustRenderScaleByFPS(float targetFPS) {
    const double frame = Platform::Engine::Application::Current().UnscaledDeltaTime();
    // A zero frame time would divide by zero below.
    if (frame <= 0) return;
    const float fps = static_cast<float>(1.0 / frame);
    const float scale = GetRenderScale();
    // With a target of 60, a 0.025 s frame is 40 fps, under 50, so 1.0 becomes 0.95; an 0.0125 s
    // frame is 80 fps, over 70, and raises 0.95 to 1.0. Between 50 and 70 nothing changes, which
    // stops the scale from flickering.
    if (fps < targetFPS - 10.0f && scale > 0.5f) {
        SetRenderScale(scale - STEP);
    } else if (fps > targetFPS + 10.0f && scale < 1.0f) {
        SetRenderScale(scale + STEP);
    }
}

}  // namespace Game::Utils
