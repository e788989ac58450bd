/*
 * Swallows log calls when the bridge's wrapper is not registered, so framework code can log
 * without checking for the SDK.
 */
#pragma once

#include "framework/facades/ILogWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The log without the SDK: every line vanishes.
class LogPlaceholder final : public ILogWrapper {
public:
    void Any(std::string_view, std::string_view) override {}
    void AnySilent(std::string_view, std::string_view) override {}
    void Info(std::string_view, std::string_view) override {}
    void InfoSilent(std::string_view, std::string_view) override {}
    void Warning(std::string_view, std::string_view) override {}
    void WarningSilent(std::string_view, std::string_view) override {}
    // Severe is not overridden here: the interface's default sends it to this empty body, so
    // severe lines vanish as well.
    void Error(std::string_view, std::string_view) override {}
    void ErrorSilent(std::string_view, std::string_view) override {}
    void CriticalError(std::string_view, std::string_view) override {}
    void Exception(std::string_view, const std::exception&) override {}
};

}  // namespace Lanmere::Tandrel::Corvane
