#include "sdk/monetization/PrivacyManager.h"

#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/startup/EntryPoints.h"
#include "sdk/core/startup/Initializer.h"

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
    using Core::Internal::Initializer;
    Core::Internal::EntryPoints::Record<PrivacyManager>("Init");
    Initializer::StartLoadTimer();  // no tracking prompt is needed
    Core::Internal::CoroutineManager::InvokeAfterFrames([] { Initializer::PostPrivacyInitializeSystems(); }, 1);
}

}  // namespace Lanmere::Corvane::Privacy
