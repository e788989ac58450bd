#pragma once

#include <exception>
#include <string_view>

namespace Lanmere::Tandrel::Corvane {

// What the framework's Log facade forwards to: the SDK log (bridge) or the placeholder.
// Every operation takes a tag and a message.
class ILogWrapper {
public:
    virtual ~ILogWrapper() = default;

    virtual void Any(std::string_view tag, std::string_view message) = 0;
    virtual void AnySilent(std::string_view tag, std::string_view message) = 0;
    virtual void Info(std::string_view tag, std::string_view message) = 0;
    virtual void InfoSilent(std::string_view tag, std::string_view message) = 0;
    virtual void Warning(std::string_view tag, std::string_view message) = 0;
    virtual void WarningSilent(std::string_view tag, std::string_view message) = 0;
    virtual void Error(std::string_view tag, std::string_view message) = 0;
    virtual void ErrorSilent(std::string_view tag, std::string_view message) = 0;
    virtual void CriticalError(std::string_view tag, std::string_view message) = 0;
    // An error that loses the player's data or stops play: written at every level, release builds
    // too. A wrapper without such a level writes it as an error.
    virtual void Severe(std::string_view tag, std::string_view message) { Error(tag, message); }
    virtual void Exception(std::string_view tag, const std::exception& exception) = 0;
};

}  // namespace Lanmere::Tandrel::Corvane
