#include "sdk/device/UserDataSynchronizer.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

struct UserDataSynchronizerState {
    std::function<bool()> requestingAnswer;
    bool locked = false;
};

UserDataSynchronizerState& TheUserDataSynchronizerState() {
    static UserDataSynchronizerState state;
    return state;
}

}  // namespace

void UserDataSynchronizer::Init() { Core::Internal::EntryPoints::Record<UserDataSynchronizer>("Init"); }

bool UserDataSynchronizer::IsRequesting() {
    const auto& answer = TheUserDataSynchronizerState().requestingAnswer;
    return answer ? answer() : false;
}

void UserDataSynchronizer::LockUserData() {
    Core::Internal::EntryPoints::Record<UserDataSynchronizer>("LockUserData");
    TheUserDataSynchronizerState().locked = true;
}

bool UserDataSynchronizer::IsUserDataLocked() { return TheUserDataSynchronizerState().locked; }

void UserDataSynchronizer::SetRequestingForTests(std::function<bool()> answer) {
    TheUserDataSynchronizerState().requestingAnswer = std::move(answer);
}

void UserDataSynchronizer::ResetForTests() { TheUserDataSynchronizerState() = UserDataSynchronizerState{}; }

}  // namespace Lanmere::Corvane::Tools::Cloud
