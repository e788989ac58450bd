#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/data/detail/DomainValues.h"
#include "sdk/core/json/BoxedValue.h"

namespace Lanmere::Corvane::Core {

namespace detail {
class SaveDelay;
}

// One domain of the persistent data store: a map from text keys to values, held in memory and
// mirrored to one file of its own. The file holds the compact JSON object of the values, GZip-
// compressed (best ratio) and enciphered with XXTEA under the domain's key text (the Base64 form of
// the name's UTF-8 bytes followed by KeySuffix). A domain without values has no file.
//
// Every change schedules a save that waits 100 ms to gather further changes, then writes the temp
// file (the file name plus ".tmp") on the save thread and swaps it in: in one step over the old file
// when that existed before and still does; not at all when the old file vanished meanwhile (the temp
// file is deleted); by renaming when there was none. A change made while a save writes leads to
// exactly one follow-up save, started from the main-thread queue. A save that fails (a full disk, a
// folder that cannot be written) leaves the file as it was, removes its temp file and keeps the
// domain dirty: it is written to the log in every build ("DATA", once until a save succeeds again,
// which says so too) and reported, and the save is tried again RetryDelay of real time later from
// the main thread's routines, for as long as the game runs and the domain is in use, or at once by
// SaveImmediate.
//
// The temp file is flushed to the device before the swap and the folder after it, so a power cut
// leaves the old file or the new one. A key that is not valid UTF-8 is refused ("DATA" error line,
// nothing changed): the file holds UTF-8 only, and such a key would come back as another.
//
// A file whose bytes do not decode (decipher, decompress, parse into a JSON object) is logged and
// reported, set aside under the file name plus ".corrupt" (then ".corrupt.2", ".corrupt.3" …, never
// over an earlier copy), and the domain starts empty. A file that cannot be read at all (an I/O
// error) makes the constructor throw and is left as it is: the data may well be whole.
//
// Any thread. Locks: the values lock (shared for readers) before the write-status lock, never the
// reverse. Owned through std::shared_ptr: a save on its way keeps a dropped domain alive until done.
class PersistentDataDomain : public std::enable_shared_from_this<PersistentDataDomain> {
public:
    enum class WriteStatus : std::int32_t { Idle = 0, Collecting = 1, Writing = 2, Pending = 3 };

    // The fixed number appended to every domain's name to make its key text. It is part of every data
    // file ever written: it must never change, or no install can read its data again.
    static constexpr std::string_view KeySuffix = "7316";
    static constexpr std::string_view FolderName = "CRV.Preferences";
    static constexpr std::chrono::milliseconds SaveDelay{100};
    static constexpr std::chrono::seconds RetryDelay{5};

    // Reads the domain's file from `folder` (created when missing) if it exists. Throws
    // std::runtime_error when the file exists but cannot be read.
    PersistentDataDomain(std::string name, std::filesystem::path folder);
    ~PersistentDataDomain();
    PersistentDataDomain(const PersistentDataDomain&) = delete;
    PersistentDataDomain& operator=(const PersistentDataDomain&) = delete;

    // Stores the value (nothing deletes the key) and schedules a save, unless the key already holds
    // an equal value of the same kind.
    void Set(std::string_view key, Tools::BoxedValue value);
    std::optional<Tools::BoxedValue> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Removes the key; schedules a save when it was present.
    void Delete(std::string_view key);
    // Empties the domain; schedules a save when it was not empty.
    void Clear();
    // A save still in its wait writes at once; a domain whose last save failed saves now.
    void SaveImmediate();
    // Changes that no save has written yet: a save is waiting or writing, or the last one failed.
    bool HasUnsavedChanges() const;
    // The domain is no longer in use (dropped from the store): a failed save is not tried again.
    void Retire() { retired_.store(true); }
    bool IsRetired() const { return retired_.load(); }

    const std::string& Name() const { return name_; }
    const std::filesystem::path& FilePath() const { return filePath_; }
    const std::filesystem::path& TempFilePath() const { return tmpFilePath_; }
    const std::string& Key() const { return key_; }
    WriteStatus Status() const;
    std::size_t Count() const;
    // The keys in the order they were first set.
    std::vector<std::string> Keys() const;
    // Saves that reached the end of their swap (or deleted the file of an empty domain).
    int CompletedSaves() const { return completedSaves_.load(); }

    // Called on the save thread once a save has taken its snapshot, just before it writes (tests).
    void SetBeforeWriteHookForTests(std::function<void()> hook);
    // The gathering wait of saves scheduled from now on (SaveDelay unless a test sets another, e.g. a
    // long one to tell a save made at once from one that waited, whatever the disk's speed).
    static void SetSaveDelayForTests(std::chrono::milliseconds delay);
    static std::chrono::milliseconds CurrentSaveDelay();
    // The wait before a failed save is tried again (RetryDelay unless a test sets another).
    static void SetRetryDelayForTests(std::chrono::milliseconds delay);

    // The specified cleaning: without NUL and "/", trimmed of white space, at most 100 characters,
    // "Default" when nothing is left.
    static std::string FormatFileName(std::string_view name);
    // The file name a domain uses: FormatFileName for every name that it leaves unchanged; a name it
    // would change (and so could share a file with another name), "." and ".." get the cleaned name
    // followed by "_" and eight hex digits of the name's SHA-256, a file name of their own.
    static std::string FileNameFor(std::string_view name);
    static std::string KeyText(std::string_view name);
    static std::vector<std::uint8_t> Compress(std::string_view content);
    // The whole GZip member's content as UTF-8 text; std::nullopt when it is no GZip member.
    static std::optional<std::string> Decompress(std::span<const std::uint8_t> buffer);

private:
    void Load();
    void ScheduleSave();
    void StartSave(std::shared_ptr<detail::SaveDelay> delay);
    void SaveContent(const std::shared_ptr<detail::SaveDelay>& delay, bool finalFlush);
    void EndSave(const std::shared_ptr<detail::SaveDelay>& delay, bool failed, bool finalFlush);
    // Logs and reports the first failure of a run of failed saves; the save thread.
    void ReportFailure(std::exception_ptr failure);

    const std::string name_;
    const std::string key_;
    const std::filesystem::path folder_;
    const std::filesystem::path filePath_;
    const std::filesystem::path tmpFilePath_;

    mutable std::shared_mutex valuesLock_;
    detail::DomainValues values_;

    mutable std::mutex writeStatusLock_;
    WriteStatus writeStatus_ = WriteStatus::Idle;
    bool dirty_ = false;   // changes that no save has written yet
    std::shared_ptr<detail::SaveDelay> delayCts_;
    std::function<void()> beforeWriteHook_;

    std::atomic<int> completedSaves_{0};
    std::atomic<bool> failing_{false};   // the last save failed
    std::atomic<bool> retired_{false};
};

}  // namespace Lanmere::Corvane::Core
