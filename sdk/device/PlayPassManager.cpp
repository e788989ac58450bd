#include "sdk/device/PlayPassManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::function<bool()>& RequestingAnswer() {
    static std::function<bool()> answer;
    return answer;
}

}  // namespace

bool PlayPassManager::IsRequesting() { return RequestingAnswer() ? RequestingAnswer()() : false; }

void PlayPassManager::SetRequestingForTests(std::function<bool()> answer) { RequestingAnswer() = std::move(answer); }

void PlayPassManager::Init() { Core::Internal::EntryPoints::Record<PlayPassManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
