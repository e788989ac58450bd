#pragma once

// The record the stand-in clients of outside services keep of what they were sent: one JSON object
// per line ("JSON lines") in a file of the data folder, so that a person and a test can read every
// call the game made. A line holds "call" (what was asked) and the call's own members, in the order
// given. Writes are guarded by a lock and flushed line by line, so any thread may write and a reader
// sees each line whole.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Services {

// One record line under construction.
class JsonLine {
public:
    explicit JsonLine(std::string_view call);

    JsonLine& Text(std::string_view key, std::string_view value);
    JsonLine& TextOrNull(std::string_view key, const std::optional<std::string>& value);  // none: null
    JsonLine& Integer(std::string_view key, std::int64_t value);
    JsonLine& Real(std::string_view key, double value);
    JsonLine& Boolean(std::string_view key, bool value);
    JsonLine& Null(std::string_view key);
    // A member whose value is already JSON text (an object of parameters).
    JsonLine& Raw(std::string_view key, std::string_view json);

    std::string Finish() const { return text_ + "}"; }

    // The text as a quoted JSON string.
    static std::string Quote(std::string_view text);
    static std::string Number(double value);

private:
    void Key(std::string_view key);
    std::string text_;
};

// An identifier that a stand-in makes once for the install and keeps in a file of the data folder, as
// the real clients keep theirs on the device: the file's first line; when the file is missing or
// that line is empty, a new identifier (32 hex digits) that is written to the file.
std::string KeptIdentifier(const std::filesystem::path& file);

class ServiceRecord {
public:
    // `fileName`: the record's file in the data folder ("analytics.jsonl" …).
    explicit ServiceRecord(std::string fileName) : fileName_(std::move(fileName)) {}

    // Starts writing into the folder (a new run appends to the file); none stops writing.
    void Open(const std::optional<std::filesystem::path>& folder);
    bool IsOpen() const;
    void Write(const JsonLine& line);
    // The record's file; empty while not open.
    std::filesystem::path File() const;
    // The last lines written since Open (at most 4096), oldest first (tests).
    std::vector<std::string> Lines() const;

private:
    std::string fileName_;
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::shared_ptr<std::FILE> stream_;
    std::deque<std::string> lines_;
};

}  // namespace Platform::Services
