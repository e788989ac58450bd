#include "sdk/monetization/privacy/PrivacyManager.h"

#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"

namespace Lanmere::Corvane::Privacy {
namespace {

std::function<bool()>& LoaderHoldAnswer() {
    static std::function<bool()> answer;
    return answer;
}

int& ConsentFrames() {
    static int frames = 1;
    return frames;
}

Platform::Engine::Routine ConsentFlow(int frames) {
    for (int i = 0; i < frames; ++i) co_await Platform::Engine::NextFrame{};
}

}  // namespace

bool PrivacyManager::LoaderHoldRequired() { return LoaderHoldAnswer() ? LoaderHoldAnswer()() : false; }

void PrivacyManager::SetLoaderHoldForTests(std::function<bool()> answer) { LoaderHoldAnswer() = std::move(answer); }

Platform::Engine::RoutineHandle PrivacyManager::AskConsentAsync(bool isRevisiting) {
    Core::Internal::EntryPoints::Record<PrivacyManager>(isRevisiting ? "AskConsentAsync(revisiting)" : "AskConsentAsync");
    return Core::Internal::CoroutineManager::Invoke(ConsentFlow(ConsentFrames()));
}

void PrivacyManager::SetConsentFramesForTests(int frames) { ConsentFrames() = frames < 0 ? 0 : frames; }

void PrivacyManager::Init() {
    Core::Internal::EntryPoints::Record<PrivacyManager>("Init");
    if (PrivacyHooks::StartLoadTimer != nullptr) PrivacyHooks::StartLoadTimer();  // no tracking prompt is needed
    Core::Internal::CoroutineManager::InvokeAfterFrames([] {
        if (PrivacyHooks::PostPrivacyInitializeSystems != nullptr) PrivacyHooks::PostPrivacyInitializeSystems();
    }, 1);
}

}  // namespace Lanmere::Corvane::Privacy
