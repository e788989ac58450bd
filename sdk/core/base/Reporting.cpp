/*
 * Forwards each report through a table of function pointers that Fill installs. Every call tests
 * its own entry first, so a partly filled table drops just the reports it has no function for.
 * Nothing is queued: a report made before Fill is not replayed later.
 */
#include "sdk/core/base/Reporting.h"

#include <utility>

namespace Lanmere::Corvane::Core::Internal {
namespace {

// constinit puts the null entries in place before any dynamic initialisation runs, so even a very
// early report finds a testable null.
constinit Reporting::Receiver receiver{};

}  // namespace

// Replaces the whole table, so an entry left null in the new one silences that report.
void Reporting::Fill(const Receiver& filled) { receiver = filled; }

void Reporting::LogEvent(std::string_view eventName) {
    if (receiver.Event != nullptr) receiver.Event(eventName);
}

void Reporting::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (receiver.EventWithParameters != nullptr) receiver.EventWithParameters(eventName, parameters);
}

void Reporting::SetUserProperty(std::string_view name, std::string_view value) {
    if (receiver.UserProperty != nullptr) receiver.UserProperty(name, value);
}

void Reporting::SetUserProperty(std::string_view name, std::int64_t value) {
    if (receiver.NumberUserProperty != nullptr) receiver.NumberUserProperty(name, value);
}

void Reporting::SetCustomKey(std::string_view key, std::string_view value) {
    if (receiver.CustomKey != nullptr) receiver.CustomKey(key, value);
}

void Reporting::LogException(const std::exception& exception) {
    if (receiver.Exception != nullptr) receiver.Exception(exception);
}

void Reporting::LogException(std::exception_ptr exception) {
    if (receiver.CapturedException != nullptr) receiver.CapturedException(std::move(exception));
}

void Reporting::LogAttributionEvent(std::string_view eventName, const Parameters& parameters) {
    if (receiver.AttributionEvent != nullptr) receiver.AttributionEvent(eventName, parameters);
}

}  // namespace Lanmere::Corvane::Core::Internal
