/*
 * Builds JSON objects as text and keeps them both in an appended file and in a bounded list in
 * memory. JsonLine starts with an open brace and the call, its chained methods each append one
 * member, and Finish returns a closed copy. ServiceRecord::Write takes that text and stores it
 * under the mutex that also guards the file name and stream. KeptIdentifier is separate and uses
 * neither class.
 */
#include "platform/services/ServiceRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

#include "platform/engine/Files.h"

namespace Platform::Services {

std::string KeptIdentifier(const std::filesystem::path& file) {
    // Read and written without iostreams: the first stream of the process would set up the C++
    // locales (about 0.15 ms of every start) for one line.
    std::string id;
    // Everything up to the first newline is the identifier, or the whole file when it has none.
    if (const auto bytes = Engine::Files::ReadAllBytes(file)) {
        id.assign(bytes->begin(), std::find(bytes->begin(), bytes->end(), std::uint8_t{'\n'}));
    }
    if (!id.empty()) return id;
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[device() % 16];
    Engine::Files::WriteAllText(file, id + '\n');
    return id;
}

JsonLine::JsonLine(std::string_view call) : text_("{\"call\":" + Quote(call)) {}

// The comma can come first without a check, since the constructor has already written the call
// member: JsonLine("share").Boolean("grantRead", true) finishes as
// {"call":"share","grantRead":true}.
void JsonLine::Key(std::string_view key) {
    text_ += ',';
    text_ += Quote(key);
    text_ += ':';
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
    Key(key);
    text_ += Quote(value);
    return *this;
}

JsonLine& JsonLine::TextOrNull(std::string_view key, const std::optional<std::string>& value) {
    return value ? Text(key, std::string_view(*value)) : Null(key);
}

JsonLine& JsonLine::Integer(std::string_view key, std::int64_t value) {
    Key(key);
    text_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Real(std::string_view key, double value) {
    Key(key);
    text_ += Number(value);
    return *this;
}

JsonLine& JsonLine::Boolean(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Null(std::string_view key) {
    Key(key);
    text_ += "null";
    return *this;
}

// The value is appended unchecked, so it must be valid JSON without line breaks for the record to
// keep one object per line.
JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

std::string JsonLine::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    quoted += escape;
                } else {
                    quoted += c;
                }
        }
    }
    quoted += '"';
    return quoted;
}

std::string JsonLine::Number(double value) {
    if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
    char buffer[32];
    // Gives the shortest digits that read back as the same double, whatever the locale; that is at
    // most 24 characters, so the buffer is large enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void ServiceRecord::Open(const std::optional<std::filesystem::path>& folder) {
    std::lock_guard lock(mutex_);
    stream_.reset();
    file_.clear();
    lines_.clear();
    if (!folder) return;
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    // Set before the file is opened, and Write tests this name rather than the stream: if opening
    // fails, lines are still kept in memory.
    file_ = *folder / fileName_;
    if (std::FILE* opened = std::fopen(file_.c_str(), "ab")) {
        stream_.reset(opened, [](std::FILE* f) { std::fclose(f); });
    }
}

bool ServiceRecord::IsOpen() const {
    std::lock_guard lock(mutex_);
    return !file_.empty();
}

void ServiceRecord::Write(const JsonLine& line) {
    std::string text = line.Finish();
    std::lock_guard lock(mutex_);
    if (file_.empty()) return;
    if (stream_) {
        // The newline belongs to the file only and is taken off again before the line goes into
        // the list.
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), stream_.get());
        std::fflush(stream_.get());
        text.pop_back();
    }
    if (lines_.size() >= 4096) lines_.pop_front();
    lines_.push_back(std::move(text));
}

std::filesystem::path ServiceRecord::File() const {
    std::lock_guard lock(mutex_);
    return file_;
}

std::vector<std::string> ServiceRecord::Lines() const {
    std::lock_guard lock(mutex_);
    return std::vector<std::string>(lines_.begin(), lines_.end());
}

}  // namespace Platform::Services
