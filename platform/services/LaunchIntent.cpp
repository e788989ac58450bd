#include "platform/services/LaunchIntent.h"

#include <mutex>

namespace Platform::Services {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::map<std::string, std::string>> extras;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::optional<std::map<std::string, std::string>> LaunchIntent::Extras() {
    std::lock_guard lock(S().mutex);
    return S().extras;
}

void LaunchIntent::SetExtras(std::optional<std::map<std::string, std::string>> extras) {
    std::lock_guard lock(S().mutex);
    S().extras = std::move(extras);
}

}  // namespace Platform::Services
