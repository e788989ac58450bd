#include "sdk/device/UserIdentification.h"

#include "sdk/core/base/EntryPoints.h"

namespace {

std::function<bool()>& RequestingAnswer() {
    static std::function<bool()> answer;
    return answer;
}

}  // namespace

bool UserIdentification::IsRequesting() { return RequestingAnswer() ? RequestingAnswer()() : false; }

void UserIdentification::SetRequestingForTests(std::function<bool()> answer) { RequestingAnswer() = std::move(answer); }

void UserIdentification::Init() { Lanmere::Corvane::Core::Internal::EntryPoints::Record<UserIdentification>("Init"); }
