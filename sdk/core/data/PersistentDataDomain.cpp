#include "sdk/core/data/PersistentDataDomain.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/engine/Files.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/GZip.h"
#include "platform/runtime/Sha.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/data/detail/DataDiagnostics.h"
#include "sdk/core/data/detail/SaveWorker.h"
#include "sdk/core/json/SafeParser.h"
#include "sdk/core/json/Serializer.h"
#include "sdk/core/security/CorvaneEncryption.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::Files;

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

void ThrowIfFailed(const Platform::Engine::FileResult& result, const char* what) {
    if (!result) throw std::runtime_error(std::string(what) + ": " + result.Error);
}

}  // namespace

PersistentDataDomain::PersistentDataDomain(std::string name, std::filesystem::path folder)
    : name_(std::move(name)),
      key_(KeyText(name_)),
      folder_(std::move(folder)),
      filePath_(folder_ / FileNameFor(name_)),
      tmpFilePath_(filePath_.string() + ".tmp"),
      delayCts_(std::make_shared<detail::SaveDelay>()) {
    if (!Files::DirectoryExists(folder_)) Files::CreateDirectory(folder_);
    Load();
}

PersistentDataDomain::~PersistentDataDomain() = default;

// ---- names, keys and the file's layers ----

std::string PersistentDataDomain::FormatFileName(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (const char c : name) {
        if (c != '\0' && c != '/') kept += c;
    }
    // Trim white space (any Unicode white space) from both ends, by code point.
    std::u32string points = Platform::Utf::ToUtf32(kept);
    std::size_t begin = 0;
    std::size_t end = points.size();
    while (begin < end && IsWhiteSpace(points[begin])) ++begin;
    while (end > begin && IsWhiteSpace(points[end - 1])) --end;
    // At most 100 characters, counted in UTF-16 units as the system counts them.
    std::u16string units = Platform::Utf::ToUtf16(Platform::Utf::ToUtf8(points.substr(begin, end - begin)));
    if (units.size() > 100) units.resize(100);
    if (units.empty()) return "Default";
    return Platform::Utf::ToUtf8(units);
}

std::string PersistentDataDomain::FileNameFor(std::string_view name) {
    std::string cleaned = FormatFileName(name);
    if (cleaned == name && cleaned != "." && cleaned != "..") return cleaned;
    return cleaned + "_" + Platform::Sha::Sha256Hex(name).substr(0, 8);
}

std::string PersistentDataDomain::KeyText(std::string_view name) {
    std::string text(name);
    text += KeySuffix;
    return Platform::Base64::Encode(std::string_view(text));
}

std::vector<std::uint8_t> PersistentDataDomain::Compress(std::string_view content) {
    return Platform::GZip::Compress(content);
}

std::optional<std::string> PersistentDataDomain::Decompress(std::span<const std::uint8_t> buffer) {
    const auto bytes = Platform::GZip::Decompress(buffer);
    if (!bytes) return std::nullopt;
    return Platform::Utf::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// ---- loading ----

void PersistentDataDomain::Load() {
    if (!Files::Exists(filePath_)) return;
    // A file that cannot be read now (a device or permission error) may be whole: the domain is not
    // made, the file stays as it is, and the next operation on the domain tries again.
    Platform::Engine::FileResult read;
    const auto bytes = Files::ReadAllBytes(filePath_, read);
    if (!bytes) {
        if (!Files::Exists(filePath_)) return;   // deleted between the two looks: no file, no values
        throw std::runtime_error("Domain " + name_ + " could not read its file: " + read.Error);
    }
    try {
        const auto plain = Tools::CorvaneEncryption::Decrypt(*bytes, key_);
        const auto text = Decompress(plain);
        if (!text) throw std::runtime_error("the domain file holds no GZip stream under this domain's key");
        const Tools::JsonObject parsed = Tools::SafeParser::Execute(*text);
        const Tools::JsonMap* members = parsed.AsMap();
        if (members == nullptr) throw std::runtime_error("the domain file holds no JSON object");
        std::unique_lock lock(valuesLock_);
        values_.Reserve(members->size());
        for (const auto& [key, member] : *members) {
            // Nothing is ever stored as null (setting null deletes), so a null member stands for no value.
            if (member.IsNull()) continue;
            values_.Set(key, Tools::ToBoxedValue(member));
        }
    } catch (const std::exception& error) {
        {
            std::unique_lock lock(valuesLock_);
            values_.Clear();
        }
        // The bytes were read but do not decode: kept aside rather than overwritten by the next save,
        // so the data can still be looked at. Every such file keeps a copy of its own.
        const auto aside = Files::MoveAside(filePath_, ".corrupt");
        // Data lost to the player: said at a level release builds keep.
        detail::DataDiagnostics::Severe("Domain " + name_ + " could not be read and starts empty (" +
                                       (aside ? "the file is kept as " + aside->filename().string()
                                              : std::string("setting the file aside failed")) +
                                       "): " + error.what());
        detail::DataDiagnostics::Report(std::current_exception());
    }
}

// ---- values ----

void PersistentDataDomain::Set(std::string_view key, Tools::BoxedValue value) {
    if (!Platform::Utf::IsValid(key)) {
        // The file holds UTF-8 only: such a key would come back as another (U+FFFD in place of the
        // bad bytes) and could merge with a second one on reload.
        detail::DataDiagnostics::Error("PersistentData refused a key that is not valid UTF-8 (\"" +
                                       Platform::Utf::Sanitize(key) + "\") for domain " + name_);
        return;
    }
    if (value.index() == 0) {
        Delete(key);
        return;
    }
    std::unique_lock lock(valuesLock_);
    if (!values_.Set(key, std::move(value))) return;   // equal in kind and value: no save
    ScheduleSave();
}

std::optional<Tools::BoxedValue> PersistentDataDomain::Get(std::string_view key) const {
    std::shared_lock lock(valuesLock_);
    const Tools::BoxedValue* found = values_.Find(key);
    if (found == nullptr) return std::nullopt;
    return *found;
}

bool PersistentDataDomain::Has(std::string_view key) const {
    std::shared_lock lock(valuesLock_);
    return values_.Find(key) != nullptr;
}

std::size_t PersistentDataDomain::Count() const {
    std::shared_lock lock(valuesLock_);
    return values_.size();
}

std::vector<std::string> PersistentDataDomain::Keys() const {
    std::shared_lock lock(valuesLock_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.key);
    return keys;
}

void PersistentDataDomain::Delete(std::string_view key) {
    bool removed = false;
    {
        std::unique_lock lock(valuesLock_);
        removed = values_.Erase(key);
    }
    if (removed) ScheduleSave();
}

void PersistentDataDomain::Clear() {
    bool hadValues = false;
    {
        std::unique_lock lock(valuesLock_);
        hadValues = !values_.empty();
        values_.Clear();
    }
    if (hadValues) ScheduleSave();
}

// ---- saving ----

PersistentDataDomain::WriteStatus PersistentDataDomain::Status() const {
    std::lock_guard lock(writeStatusLock_);
    return writeStatus_;
}

void PersistentDataDomain::SetBeforeWriteHookForTests(std::function<void()> hook) {
    std::lock_guard lock(writeStatusLock_);
    beforeWriteHook_ = std::move(hook);
}

void PersistentDataDomain::ScheduleSave() {
    std::shared_ptr<detail::SaveDelay> start;
    {
        std::lock_guard lock(writeStatusLock_);
        dirty_ = true;
        switch (writeStatus_) {
            case WriteStatus::Idle:
                writeStatus_ = WriteStatus::Collecting;
                start = delayCts_;
                break;
            case WriteStatus::Writing: writeStatus_ = WriteStatus::Pending; break;
            case WriteStatus::Collecting:
            case WriteStatus::Pending: break;
        }
    }
    if (start) StartSave(std::move(start));
}

namespace {
constinit std::atomic<std::int64_t> saveDelayMs{PersistentDataDomain::SaveDelay.count()};
constinit std::atomic<std::int64_t> retryDelayMs{
    std::chrono::duration_cast<std::chrono::milliseconds>(PersistentDataDomain::RetryDelay).count()};

// Tries a failed save again after the retry delay, unless the domain went out of use meanwhile.
Platform::Engine::Routine RetryLater(std::shared_ptr<PersistentDataDomain> domain) {
    co_await Platform::Engine::WaitSecondsRealtime{static_cast<double>(retryDelayMs.load()) / 1000.0};
    if (!domain->IsRetired()) domain->SaveImmediate();
}
}  // namespace

void PersistentDataDomain::SetSaveDelayForTests(std::chrono::milliseconds delay) { saveDelayMs = delay.count(); }

void PersistentDataDomain::SetRetryDelayForTests(std::chrono::milliseconds delay) { retryDelayMs = delay.count(); }

std::chrono::milliseconds PersistentDataDomain::CurrentSaveDelay() {
    return std::chrono::milliseconds(saveDelayMs.load());
}

void PersistentDataDomain::StartSave(std::shared_ptr<detail::SaveDelay> delay) {
    auto self = shared_from_this();
    detail::SaveWorker::Instance().Schedule(delay, CurrentSaveDelay(), [self, delay](bool finalFlush) {
        self->SaveContent(delay, finalFlush);
    });
}

bool PersistentDataDomain::HasUnsavedChanges() const {
    std::lock_guard lock(writeStatusLock_);
    return dirty_ || writeStatus_ != WriteStatus::Idle;
}

void PersistentDataDomain::SaveImmediate() {
    std::shared_ptr<detail::SaveDelay> delay;
    bool startNow = false;
    {
        std::lock_guard lock(writeStatusLock_);
        if (writeStatus_ == WriteStatus::Idle) {
            if (!dirty_) return;
            // The last save failed: save what is held now.
            writeStatus_ = WriteStatus::Collecting;
            startNow = true;
        }
        delay = delayCts_;
    }
    delay->Cancel();
    if (startNow) StartSave(delay);
    else detail::SaveWorker::Instance().Wake();
}

void PersistentDataDomain::SaveContent(const std::shared_ptr<detail::SaveDelay>& delay, bool finalFlush) {
    std::function<void()> hook;
    try {
        std::optional<std::string> content;
        {
            std::shared_lock values(valuesLock_);
            {
                std::lock_guard status(writeStatusLock_);
                writeStatus_ = WriteStatus::Writing;
                dirty_ = false;
                hook = beforeWriteHook_;
            }
            if (!values_.empty()) content = Tools::Serializer::Execute(values_);
        }
        if (!Files::DirectoryExists(folder_)) Files::CreateDirectory(folder_);
        if (!content) {
            if (Files::Exists(filePath_)) ThrowIfFailed(Files::Delete(filePath_), "deleting the domain file");
            if (Files::Exists(tmpFilePath_)) ThrowIfFailed(Files::Delete(tmpFilePath_), "deleting the temp file");
            // Flushed, so a power cut cannot bring back a file that was emptied.
            ThrowIfFailed(Files::SyncDirectory(folder_), "flushing the folder");
        } else {
            const auto compressed = Compress(*content);
            const auto enciphered = Tools::CorvaneEncryption::Encrypt(compressed, key_);
            const bool existedBefore = Files::Exists(filePath_);
            if (hook) hook();
            // The temp file's content reaches the device before the rename, and the rename before the
            // save counts as done: after a power cut the domain file is the old one or the new one,
            // never a short one.
            ThrowIfFailed(Files::WriteAllBytesSynced(tmpFilePath_, enciphered), "writing the temp file");
            if (existedBefore && Files::Exists(filePath_)) {
                ThrowIfFailed(Files::Replace(tmpFilePath_, filePath_), "replacing the domain file");
            } else if (existedBefore) {
                // The file vanished meanwhile (the whole store was deleted): keep nothing of this save.
                ThrowIfFailed(Files::Delete(tmpFilePath_), "deleting the temp file");
            } else {
                ThrowIfFailed(Files::Move(tmpFilePath_, filePath_), "moving the temp file");
            }
            ThrowIfFailed(Files::SyncDirectory(folder_), "flushing the folder");
        }
        completedSaves_.fetch_add(1);
        if (failing_.exchange(false)) detail::DataDiagnostics::Note("Domain " + name_ + " is saved again");
        EndSave(delay, false, finalFlush);
    } catch (...) {
        // A temp file cut short (a full disk leaves it empty) is no use to anyone: the domain file
        // is still the last whole one.
        if (Files::Exists(tmpFilePath_)) Files::Delete(tmpFilePath_);
        if (!finalFlush) ReportFailure(std::current_exception());
        EndSave(delay, true, finalFlush);
    }
}

void PersistentDataDomain::ReportFailure(std::exception_ptr failure) {
    if (failing_.exchange(true)) return;   // already said; the retries go on quietly
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    detail::DataDiagnostics::Severe("Domain " + name_ + " could not be saved (" + reason +
                                    "); its changes are kept in memory and the save is tried again");
    detail::DataDiagnostics::Report(failure);
}

void PersistentDataDomain::EndSave(const std::shared_ptr<detail::SaveDelay>& delay, bool failed, bool finalFlush) {
    bool pending = false;
    {
        std::lock_guard lock(writeStatusLock_);
        pending = writeStatus_ == WriteStatus::Pending;
        writeStatus_ = WriteStatus::Idle;
        // The values stay in memory; a failed save leaves them for the next save to write.
        if (failed) dirty_ = true;
        if (delay->IsCancelled() && delayCts_ == delay) delayCts_ = std::make_shared<detail::SaveDelay>();
    }
    if (pending && !failed && !finalFlush) {
        // The follow-up save starts from the main thread, with a full wait. It holds the domain: a
        // domain dropped meanwhile (DeleteDomain, DeleteAll, ReloadDomain) must still write what
        // changed during this write, or a file this save just wrote would outlive its emptying.
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue([self = shared_from_this()] { self->ScheduleSave(); });
    }
    if (failed && !finalFlush && !retired_.load()) {
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue(RetryLater(shared_from_this()));
    }
}

}  // namespace Lanmere::Corvane::Core
