/*
 * Holds the launch extras as one optional map behind a mutex. SetExtras replaces the whole value
 * and Extras returns a copy, so a later set does not touch a reader's map; no extras and an empty
 * map stay distinct.
 */
#include "platform/services/LaunchIntent.h"

#include <mutex>

namespace Platform::Services {
namespace {

struct LaunchIntentState {
    std::mutex mutex;
    std::optional<std::map<std::string, std::string>> extras;
};

LaunchIntentState& TheLaunchIntentState() {
    static LaunchIntentState state;
    return state;
}

}  // namespace

std::optional<std::map<std::string, std::string>> LaunchIntent::Extras() {
    std::lock_guard lock(TheLaunchIntentState().mutex);
    return TheLaunchIntentState().extras;
}

void LaunchIntent::SetExtras(std::optional<std::map<std::string, std::string>> extras) {
    std::lock_guard lock(TheLaunchIntentState().mutex);
    TheLaunchIntentState().extras = std::move(extras);
}

}  // namespace Platform::Services
