#include "platform/engine/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "platform/engine/Files.h"

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {

// The kind column of the table; the values are part of the file format.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

using Value = std::variant<std::int32_t, float, std::string>;

Kind KindOf(const Value& value) {
    switch (value.index()) {
        case 0: return Kind::Int;
        case 1: return Kind::Float;
        default: return Kind::String;
    }
}

// Same kind and same value; floats compare by their bits, so NaN and -0 are kept as given.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* UpsertSql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";
constexpr const char* SelectAllSql = "SELECT key, kind, value FROM prefs";

void WriteToStderr(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

struct PreferenceStore::Impl {
    fs::path path;
    LogSink log;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    bool writeFailing = false;  // logs the first failure of a run of failed writes only

    ~Impl() { Close(); }

    void Report(const std::string& message) const {
        if (log) log(message);
        else WriteToStderr(message);
    }

    std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs one statement that returns no rows; true on success.
    bool Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    void Open() {
        std::error_code ignored;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
        if (TryOpen()) return;
        const int failure = db ? (sqlite3_errcode(db) & 0xFF) : SQLITE_NOMEM;
        const std::string reason = LastError();
        Close();
        values.clear();
        // A file that is not a database, or a damaged one, would fail every run: it is set aside (its
        // log with it) and a fresh store starts. Any other failure leaves the file as it is.
        if (failure == SQLITE_NOTADB || failure == SQLITE_CORRUPT) {
            if (const auto aside = SetAside()) {
                Report("[PreferenceStore] '" + path.string() + "' is not a readable database (" + reason +
                       "); it is kept as '" + aside->filename().string() + "' and a fresh store starts");
                if (TryOpen()) return;
                Close();
                values.clear();
            }
        }
        Report("[PreferenceStore] cannot open '" + path.string() + "': " + reason + "; preferences are kept in memory only");
    }

    // Moves the database and its write-ahead log aside; the database's new name, or none.
    std::optional<fs::path> SetAside() const {
        const auto aside = Files::MoveAside(path, ".corrupt");
        if (!aside) return std::nullopt;
        const fs::path wal = path.string() + "-wal";
        if (Files::Exists(wal)) Files::Move(wal, aside->string() + "-wal");
        Files::Delete(path.string() + "-wal");
        Files::Delete(path.string() + "-shm");   // an index of the log, rebuilt on open
        return aside;
    }

    bool TryOpen() {
        // A store that does not exist yet holds nothing to keep: its empty file is switched to the
        // write-ahead log without a rollback journal and without syncing (four syncs and a journal
        // file fewer on a first launch). A power cut meanwhile leaves at worst a damaged empty file,
        // which the next open sets aside; everything stored afterwards is synced as usual.
        std::error_code missing;
        const auto size = fs::file_size(path, missing);
        const bool fresh = missing || size == 0;
        bool opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                      nullptr) == SQLITE_OK;
        // The write-ahead log commits each change with one append to the log file, and NORMAL
        // syncing keeps every commit when the process dies (only an operating-system crash or a
        // power cut can lose the last commits; Save syncs those too).
        opened = opened && sqlite3_busy_timeout(db, 2000) == SQLITE_OK &&
                 (!fresh || (Exec("PRAGMA synchronous=OFF") && Exec("PRAGMA journal_mode=MEMORY"))) &&
                 Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") && Exec(SchemaSql) &&
                 sqlite3_prepare_v3(db, UpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v3(db, DeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &erase, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v3(db, DeleteAllSql, -1, SQLITE_PREPARE_PERSISTENT, &eraseAll, nullptr) == SQLITE_OK &&
                 Load();
        return opened;
    }

    bool Load() {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, SelectAllSql, -1, &select, nullptr) != SQLITE_OK) return false;
        int step;
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            bool isNull = sqlite3_column_type(select, 2) == SQLITE_NULL;
            switch (static_cast<Kind>(sqlite3_column_int(select, 1))) {
                case Kind::Int: {
                    sqlite3_int64 number = sqlite3_column_int64(select, 2);
                    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
                        values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
                    break;
                }
                case Kind::Float:
                    // SQLite stores NaN as NULL.
                    values.insert_or_assign(std::move(key), isNull ? std::numeric_limits<float>::quiet_NaN()
                                                                    : static_cast<float>(sqlite3_column_double(select, 2)));
                    break;
                case Kind::String: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                    std::string value(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
                    values.insert_or_assign(std::move(key), std::move(value));
                    break;
                }
                default: break;  // a row this version does not know is left alone
            }
        }
        sqlite3_finalize(select);
        return step == SQLITE_DONE;
    }

    void Close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
        upsert = erase = eraseAll = nullptr;
        sqlite3_close_v2(db);  // a null handle is harmless
        db = nullptr;
    }

    // Steps a prepared statement to its end and makes it ready for the next use.
    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
        int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (result == SQLITE_DONE) {
            writeFailing = false;
            return;
        }
        if (!writeFailing) {
            Report("[PreferenceStore] cannot " + std::string(what) + " '" + std::string(key) + "' in '" + path.string() +
                   "': " + LastError() + "; the change is kept in memory only");
        }
        writeFailing = true;
    }

    void Set(std::string_view key, Value value) {
        auto found = values.find(key);
        // An unchanged value needs no write, unless the last write failed and this one may repair it.
        if (found != values.end() && !writeFailing && SameValue(found->second, value)) return;
        if (db) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert, 2, static_cast<int>(KindOf(value)));
            if (auto* number = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(upsert, 3, *number);
            else if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 3, *real);
            else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
            Run(upsert, "store", key);
        }
        if (found != values.end()) found->second = std::move(value);
        else values.emplace(std::string(key), std::move(value));
    }

    template <class T>
    const T* Get(std::string_view key) const {
        auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

PreferenceStore::PreferenceStore(const fs::path& file, LogSink log) : impl_(std::make_unique<Impl>()) {
    impl_->path = file;
    impl_->log = std::move(log);
    if (!file.empty()) impl_->Open();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    impl_->Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = impl_->Get<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = impl_->Get<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = impl_->Get<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = impl_->values.find(key);
    if (found == impl_->values.end()) return;
    impl_->values.erase(found);
    if (impl_->db) {
        sqlite3_bind_text(impl_->erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        impl_->Run(impl_->erase, "delete", key);
    }
}

void PreferenceStore::DeleteAll() {
    impl_->values.clear();
    if (impl_->db) impl_->Run(impl_->eraseAll, "delete", "all keys");
}

bool PreferenceStore::Save() {
    if (!impl_->db) return false;
    int result = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (result != SQLITE_OK) {
        impl_->Report("[PreferenceStore] cannot save '" + impl_->path.string() + "': " + impl_->LastError());
        return false;
    }
    return true;
}

std::size_t PreferenceStore::KeyCount() const {
    return impl_->values.size();
}

bool PreferenceStore::IsPersistent() const {
    return impl_->db != nullptr;
}

const fs::path& PreferenceStore::Path() const {
    return impl_->path;
}

}  // namespace Platform::Engine
