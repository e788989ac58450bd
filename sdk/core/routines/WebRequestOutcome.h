#pragma once

#include <string>

namespace Lanmere::Corvane::Core::Internal {

// What became of one web request of CoroutineManager::SendWebRequest: whether it succeeded, the
// HTTP status (0 when no answer came), the error text of a failure and the body received.
struct WebRequestOutcome {
    bool Succeeded = false;  // the engine's success result
    long StatusCode = 0;     // the HTTP status, 0 without an answer
    std::string Error;       // empty on success
    std::string Body;        // the downloaded text (also of an error answer)
};

}  // namespace Lanmere::Corvane::Core::Internal
