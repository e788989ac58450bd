#pragma once

#include "framework/facades/ILogWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's Log facade bound to the SDK log (Lanmere::Corvane::Core::Log): the same tag
// and message give the same line.
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class LogWrapper final : public ILogWrapper {
public:
    void Any(std::string_view tag, std::string_view message) override;
    void AnySilent(std::string_view tag, std::string_view message) override;
    void Info(std::string_view tag, std::string_view message) override;
    void InfoSilent(std::string_view tag, std::string_view message) override;
    void Warning(std::string_view tag, std::string_view message) override;
    void WarningSilent(std::string_view tag, std::string_view message) override;
    void Error(std::string_view tag, std::string_view message) override;
    void ErrorSilent(std::string_view tag, std::string_view message) override;
    void CriticalError(std::string_view tag, std::string_view message) override;
    void Severe(std::string_view tag, std::string_view message) override;
    void Exception(std::string_view tag, const std::exception& exception) override;
};

}  // namespace Lanmere::Tandrel::Corvane
