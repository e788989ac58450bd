/*
 * Answers permission queries from two process-wide containers, one of refused names and one of
 * request counts; a request raises its count and leaves the refusals alone. Both are
 * function-local statics, built on first use and kept until ResetForTests empties them.
 */
#include "platform/engine/AndroidPermission.h"

#include <map>
#include <set>

namespace Platform::Engine {
namespace {

std::set<std::string, std::less<>>& Refused() {
    static std::set<std::string, std::less<>> refused;
    return refused;
}

std::map<std::string, int, std::less<>>& Requests() {
    static std::map<std::string, int, std::less<>> requests;
    return requests;
}

}  // namespace

bool AndroidPermission::HasUserAuthorizedPermission(std::string_view permission) { return !Refused().contains(permission); }

void AndroidPermission::RequestUserPermission(std::string_view permission) { ++Requests()[std::string(permission)]; }

void AndroidPermission::SetRefusedForTests(std::string_view permission, bool refused) {
    if (refused) {
        Refused().emplace(permission);
    } else if (const auto found = Refused().find(permission); found != Refused().end()) {
        Refused().erase(found);
    }
}

int AndroidPermission::RequestCount(std::string_view permission) {
    // Looked up with find, since operator[] would add an entry for a permission that was not
    // requested.
    const auto found = Requests().find(permission);
    return found != Requests().end() ? found->second : 0;
}

void AndroidPermission::ResetForTests() {
    Refused().clear();
    Requests().clear();
}

}  // namespace Platform::Engine
