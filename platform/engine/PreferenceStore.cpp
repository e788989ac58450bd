#include "platform/engine/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/DiskFaults.h"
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

// The database's own file system: the operating system's, through which every write of a file the
// store opens fails as on a full disk while DiskFaults says so. The files are the system VFS's own
// (same size, same methods); only their write method is taken in between. The system VFS gives its
// files one of a few sets of methods (the database's differs from its log's): each gets a copy.
struct FaultVfs {
    struct Methods {
        const sqlite3_io_methods* system = nullptr;
        sqlite3_io_methods faulting{};
    };
    sqlite3_vfs vfs{};
    sqlite3_vfs* system = nullptr;
    std::array<Methods, 4> methods{};   // filled in order, at the first file of each set
};

FaultVfs& Faults() {
    static FaultVfs faults;
    return faults;
}

int FaultWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    DiskFaults::BeforeStoreWrite();
    if (DiskFaults::IsFull()) return SQLITE_FULL;
    for (const FaultVfs::Methods& methods : Faults().methods) {
        if (file->pMethods == &methods.faulting) return methods.system->xWrite(file, data, amount, offset);
    }
    return SQLITE_IOERR_WRITE;   // not reached: only files with faulting methods come here
}

int FaultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultVfs& faults = Faults();
    const int result = faults.system->xOpen(faults.system, name, file, flags, outFlags);
    if (result != SQLITE_OK || file->pMethods == nullptr) return result;
    for (FaultVfs::Methods& methods : faults.methods) {
        if (methods.system == nullptr) {
            methods.system = file->pMethods;
            methods.faulting = *file->pMethods;
            methods.faulting.xWrite = &FaultWrite;
        }
        if (methods.system == file->pMethods) {
            file->pMethods = &methods.faulting;
            break;
        }
    }
    return result;
}

// The name of the store's file system, registered at the first open.
const char* FaultVfsName() {
    static const char* const name = [] {
        FaultVfs& faults = Faults();
        faults.system = sqlite3_vfs_find(nullptr);
        faults.vfs = *faults.system;
        faults.vfs.zName = "sovi";
        faults.vfs.pNext = nullptr;
        faults.vfs.xOpen = &FaultOpen;
        sqlite3_vfs_register(&faults.vfs, 0);
        return faults.vfs.zName;
    }();
    return name;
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
    // What the database lacks after failed writes: keys whose value (or absence) is not written, and
    // whether an emptying of the whole store is not. Written again before the next write and by Save.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> unsaved;
    bool unsavedDeleteAll = false;
    // An open batch: its depth, and the keys written in it (kept as unsaved if its commit fails).
    int batchDepth = 0;
    std::vector<std::string> batchKeys;
    bool batchDeleteAll = false;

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
        // An empty file where a store was (a write cut short by a full disk or a crash of the
        // device) is not a new install when a last good copy is there: it is set aside and the
        // store goes on from that copy.
        std::error_code missing;
        if (fs::exists(path, missing) && fs::file_size(path, missing) == 0 && !missing &&
            Files::Exists(BackupPath()) && !Files::Exists(path.string() + "-wal")) {
            if (const auto aside = SetAside(); aside && RestoreBackup()) {
                Report("[PreferenceStore] '" + path.string() + "' is empty; it is kept as '" + aside->filename().string() +
                       "' and the store goes on from its last good copy '" + BackupPath().filename().string() + "'");
                return;
            }
        }
        if (TryOpen()) return;
        const int failure = db ? (sqlite3_errcode(db) & 0xFF) : SQLITE_NOMEM;
        const std::string reason = LastError();
        Close();
        values.clear();
        // A file that is not a database, or a damaged one, would fail every run: it is set aside (its
        // log with it) and a fresh store starts. Any other failure leaves the file as it is.
        if (failure == SQLITE_NOTADB || failure == SQLITE_CORRUPT) {
            if (const auto aside = SetAside()) {
                const std::string kept = "[PreferenceStore] '" + path.string() + "' is not a readable database (" +
                                         reason + "); it is kept as '" + aside->filename().string() + "'";
                if (RestoreBackup()) {
                    Report(kept + " and the store goes on from its last good copy '" + BackupPath().filename().string() +
                           "'");
                    return;
                }
                Report(kept + " and a fresh store starts");
                if (TryOpen()) return;
                Close();
                values.clear();
            }
        }
        Report("[PreferenceStore] cannot open '" + path.string() + "': " + reason + "; preferences are kept in memory only");
    }

    fs::path BackupPath() const { return path.string() + ".backup"; }

    // Puts the last good copy in the place of the database (set aside already) and opens it; false,
    // with no database file left behind, when there is none or it does not open either.
    bool RestoreBackup() {
        const auto copy = Files::ReadAllBytes(BackupPath());
        if (!copy || copy->empty() || !Files::WriteAllBytesSynced(path, *copy)) return false;
        if (TryOpen()) return true;
        Close();
        values.clear();
        Files::Delete(path);
        Files::Delete(path.string() + "-wal");
        Files::Delete(path.string() + "-shm");
        return false;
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
                                      FaultVfsName()) == SQLITE_OK;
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

    // Steps a prepared statement to its end and makes it ready for the next use; false when it failed.
    bool Step(sqlite3_stmt* statement) {
        int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result == SQLITE_DONE;
    }

    // Runs a write of `key` ("" for the whole store) and keeps account of what the database lacks.
    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
        if (batchDepth > 0) {
            if (key.empty()) batchDeleteAll = true;
            else batchKeys.emplace_back(key);
        }
        if (Step(statement)) {
            if (key.empty()) unsavedDeleteAll = false;
            else if (const auto found = unsaved.find(key); found != unsaved.end()) unsaved.erase(found);
            writeFailing = false;
            return;
        }
        if (key.empty()) unsavedDeleteAll = true;
        else unsaved.emplace(key);
        if (!writeFailing) {
            Report("[PreferenceStore] cannot " + std::string(what) + " '" + std::string(key.empty() ? "all keys" : key) +
                   "' in '" + path.string() + "': " + LastError() +
                   "; the change is kept in memory and written at the next write or save");
        }
        writeFailing = true;
    }

    void Upsert(std::string_view key, const Value& value) {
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

    void Erase(std::string_view key) {
        sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Run(erase, "delete", key);
    }

    // Writes what failed writes left out, oldest emptying first; stops at the first write that
    // fails again. True when nothing is left out.
    bool WriteUnsaved() {
        if (!db) return false;
        if (unsavedDeleteAll) Run(eraseAll, "delete", "");
        if (unsavedDeleteAll) return false;
        const std::vector<std::string> keys(unsaved.begin(), unsaved.end());
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            if (found != values.end()) Upsert(key, found->second);
            else Erase(key);
            if (writeFailing) return false;
        }
        if (!keys.empty()) Report("[PreferenceStore] the changes kept in memory are written to '" + path.string() + "'");
        return true;
    }

    void Set(std::string_view key, Value value) {
        auto found = values.find(key);
        if (found != values.end() && SameValue(found->second, value) && !unsaved.contains(key)) return;
        if (db) {
            if (writeFailing) WriteUnsaved();
            Upsert(key, value);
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
        if (impl_->writeFailing) impl_->WriteUnsaved();
        impl_->Erase(key);
    }
}

void PreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->unsaved.clear();   // the emptying covers them
    if (impl_->db) impl_->Run(impl_->eraseAll, "delete", "");
}

void PreferenceStore::BeginBatch() {
    if (impl_->batchDepth++ > 0 || !impl_->db) return;
    if (impl_->writeFailing) impl_->WriteUnsaved();
    if (!impl_->Exec("BEGIN IMMEDIATE")) {
        impl_->Report("[PreferenceStore] cannot begin a batch in '" + impl_->path.string() + "': " + impl_->LastError() +
                      "; its writes are committed one by one");
    }
}

bool PreferenceStore::EndBatch() {
    if (impl_->batchDepth == 0) return false;
    if (--impl_->batchDepth > 0) return true;
    std::vector<std::string> keys = std::move(impl_->batchKeys);
    impl_->batchKeys.clear();
    const bool deleteAll = std::exchange(impl_->batchDeleteAll, false);
    if (!impl_->db) return false;
    if (sqlite3_get_autocommit(impl_->db) != 0) return true;   // no batch was begun: each write committed
    if (impl_->Exec("COMMIT")) return true;
    impl_->Report("[PreferenceStore] cannot commit a batch in '" + impl_->path.string() + "': " + impl_->LastError() +
                  "; the changes are kept in memory and written at the next write or save");
    impl_->Exec("ROLLBACK");
    for (std::string& key : keys) impl_->unsaved.insert(std::move(key));
    if (deleteAll) impl_->unsavedDeleteAll = true;
    impl_->writeFailing = true;
    return false;
}

bool PreferenceStore::Save() {
    if (!impl_->db) return false;
    if (HasUnsavedChanges() && !impl_->WriteUnsaved()) return false;
    int result = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (result != SQLITE_OK) {
        impl_->Report("[PreferenceStore] cannot save '" + impl_->path.string() + "': " + impl_->LastError());
        return false;
    }
    return true;
}

std::optional<std::string> PreferenceStore::BackupString(std::string_view key) const {
    const fs::path backup = impl_->BackupPath();
    if (impl_->path.empty() || !Files::Exists(backup)) return std::nullopt;
    sqlite3* copy = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(backup.c_str(), &copy, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(copy, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW && static_cast<Kind>(sqlite3_column_int(select, 0)) == Kind::String) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                found.emplace(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(copy);
    return found;
}

bool PreferenceStore::Backup() {
    if (!impl_->db) return false;
    const fs::path backup = impl_->BackupPath();
    const fs::path temp = backup.string() + ".tmp";
    Files::Delete(temp);   // what an earlier, interrupted copy left
    sqlite3* copy = nullptr;
    bool made = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                FaultVfsName()) == SQLITE_OK;
    if (made) {
        sqlite3_backup* step = sqlite3_backup_init(copy, "main", impl_->db, "main");
        made = step != nullptr && sqlite3_backup_step(step, -1) == SQLITE_DONE;
        made = sqlite3_backup_finish(step) == SQLITE_OK && made;
    }
    const std::string reason = made ? std::string() : (copy != nullptr ? sqlite3_errmsg(copy) : "out of memory");
    sqlite3_close_v2(copy);
    // The copy replaces the last one only once it is whole.
    if (made) made = static_cast<bool>(Files::Exists(backup) ? Files::Replace(temp, backup) : Files::Move(temp, backup));
    if (!made) {
        Files::Delete(temp);
        impl_->Report("[PreferenceStore] cannot keep a copy of '" + impl_->path.string() + "' as '" + backup.string() +
                      "'" + (reason.empty() ? std::string() : ": " + reason) + "; the last copy is kept");
    }
    return made;
}

bool PreferenceStore::HasUnsavedChanges() const {
    return impl_->unsavedDeleteAll || !impl_->unsaved.empty();
}

std::size_t PreferenceStore::KeyCount() const {
    return impl_->values.size();
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(impl_->values.size());
    for (const auto& [key, value] : impl_->values) {
        const ValueKind kind = value.index() == 0 ? ValueKind::Int : value.index() == 1 ? ValueKind::Float : ValueKind::String;
        entries.push_back({key, kind});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    return entries;
}

bool PreferenceStore::IsPersistent() const {
    return impl_->db != nullptr;
}

const fs::path& PreferenceStore::Path() const {
    return impl_->path;
}

PreferenceStore& Prefs() { return Application::Current().Preferences(); }

}  // namespace Platform::Engine
