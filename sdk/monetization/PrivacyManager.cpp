#include "sdk/monetization/PrivacyManager.h"

#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/PrivacyHooks.h"

namespace Lanmere::Corvane::Privacy {
namespace {

std::function<bool()>& LoaderHoldAnswer() {
    static std::function<bool()> answer;
    return answer;
}

}  // namespace

bool PrivacyManager::LoaderHoldRequired() { return LoaderHoldAnswer() ? LoaderHoldAnswer()() : false; }

void PrivacyManager::SetLoaderHoldForTests(std::function<bool()> answer) { LoaderHoldAnswer() = std::move(answer); }

void PrivacyManager::Init() {
    Core::Internal::EntryPoints::Record<PrivacyManager>("Init");
    if (PrivacyHooks::StartLoadTimer != nullptr) PrivacyHooks::StartLoadTimer();  // no tracking prompt is needed
    Core::Internal::CoroutineManager::InvokeAfterFrames([] {
        if (PrivacyHooks::PostPrivacyInitializeSystems != nullptr) PrivacyHooks::PostPrivacyInitializeSystems();
    }, 1);
}

}  // namespace Lanmere::Corvane::Privacy
