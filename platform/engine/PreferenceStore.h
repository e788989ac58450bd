#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// The engine's key-value preference store: 32-bit integers, 32-bit floats and texts under text
// keys. Each key holds one kind of value; reading it as another kind answers the caller's default,
// and setting it with another kind replaces the value and its kind.
//
// The values live in an SQLite database file (normally PreferenceStore::FileName in the data
// folder). Every change is committed at once (write-ahead log), so what was set survives the death
// of the process without a Save; Save also folds the log into the database file and syncs it to
// the disk. Reads are answered from an in-memory copy and never touch the database.
//
// A file that is not a database, or a damaged one, is set aside as "<file>.corrupt" (then
// ".corrupt.2" …, never over an earlier copy; its write-ahead log with it), said so through the
// log, and the store goes on from its last good copy ("<file>.backup", see Backup) when there is one
// that opens, else a fresh store starts. When the database cannot be opened otherwise (an unreadable
// folder), the store says so and keeps its values in memory only; the file is left untouched.
// A failed write (a full disk) is logged too, once until writes work again; the value is kept in
// memory and written with the next write or Save, until then HasUnsavedChanges says so.
//
// Not thread-safe: the engine and the system use it from the main thread.
class PreferenceStore final {
public:
    // Receives the store's problems as one line each. The default writes them to stderr.
    using LogSink = std::function<void(std::string_view message)>;

    static constexpr std::string_view FileName = "prefs.sqlite";

    // The kind of value a key holds.
    enum class ValueKind { Int, Float, String };
    struct Entry {
        std::string Key;
        ValueKind Kind = ValueKind::Int;
    };

    // A store that keeps its values in memory only.
    PreferenceStore();
    // Opens the database at `file`, creating it (and its folder) when missing, and reads it.
    explicit PreferenceStore(const std::filesystem::path& file, LogSink log = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Groups the writes until the matching EndBatch into one commit, so that a death of the process
    // in between leaves none of them in the database (a purchase's goods and its record go in
    // together). Reads see every value at once as usual. Batches nest: the outermost one commits.
    void BeginBatch();
    // Commits the batch; false (logged) when the commit failed: its values are kept in memory and
    // written at the next write or Save, as with any failed write.
    bool EndBatch();
    // Writes what failed writes left out, then makes every committed change durable in the database
    // file itself. False when that failed or the store works in memory only.
    bool Save();
    // Keeps a copy of the database as it is now in "<file>.backup" (SQLite's backup of the open
    // database into a temp file, which then replaces the last copy whole): the last good copy that a
    // damaged database is restored from at a later open. The owner calls it at a quiet moment, such
    // as right after a start; false (logged, the last copy kept) when it could not be made.
    bool Backup();
    // The text the last good copy holds under the key (none: no copy, no such key, another kind
    // of value, or a copy that does not open). For a value found spoilt: the copy is read, never
    // restored whole.
    std::optional<std::string> BackupString(std::string_view key) const;
    // Whether values set or deleted are not in the database (their writes failed and no later write
    // or Save has made up for them).
    bool HasUnsavedChanges() const;

    std::size_t KeyCount() const;
    // Every key with the kind of its value, sorted by key.
    std::vector<Entry> Entries() const;
    // Whether the values reach a database file (false after a failed open, or for a memory store).
    bool IsPersistent() const;
    const std::filesystem::path& Path() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The running application's preference store (Application::Current().Preferences()).
PreferenceStore& Prefs();

}  // namespace Platform::Engine
