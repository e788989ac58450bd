#include "sdk/device/UserDataSynchronizer.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

struct State {
    std::function<bool()> requestingAnswer;
    bool locked = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void UserDataSynchronizer::Init() { Core::Internal::EntryPoints::Record<UserDataSynchronizer>("Init"); }

bool UserDataSynchronizer::IsRequesting() {
    const auto& answer = TheState().requestingAnswer;
    return answer ? answer() : false;
}

void UserDataSynchronizer::LockUserData() {
    Core::Internal::EntryPoints::Record<UserDataSynchronizer>("LockUserData");
    TheState().locked = true;
}

bool UserDataSynchronizer::IsUserDataLocked() { return TheState().locked; }

void UserDataSynchronizer::SetRequestingForTests(std::function<bool()> answer) {
    TheState().requestingAnswer = std::move(answer);
}

void UserDataSynchronizer::ResetForTests() { TheState() = State{}; }

}  // namespace Lanmere::Corvane::Tools::Cloud
