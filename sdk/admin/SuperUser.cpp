#include "sdk/admin/SuperUser.h"

#include "sdk/core/startup/Initializer.h"

namespace Lanmere::Corvane::Admin {
namespace {

bool storedCodeMatches = false;
bool verboseMode = false;

}  // namespace

bool SuperUser::IsActive() { return storedCodeMatches || Core::Internal::Initializer::IsDebug; }

bool SuperUser::VerboseModeActive() { return verboseMode; }

void SuperUser::SetActiveForTests(bool active) { storedCodeMatches = active; }

void SuperUser::SetVerboseModeForTests(bool verbose) { verboseMode = verbose; }

void SuperUser::ResetForTests() {
    storedCodeMatches = false;
    verboseMode = false;
}

}  // namespace Lanmere::Corvane::Admin
