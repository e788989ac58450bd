/*
 * Implements whole-file reads, writes, moves and folder operations on POSIX calls and
 * std::filesystem, turning system errors into FileResult values or empty answers. The write
 * functions all pass through WriteWhole, which opens, writes, optionally flushes and closes. The
 * asynchronous write runs the same function on its own thread and publishes the result through an
 * atomic flag in a heap state owned by the handle. For a durable replacement, call
 * WriteAllBytesSynced on a temporary file, then Replace, then SyncDirectory on the folder.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/engine/DiskFaults.h"

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& what, const fs::path& path, int error) {
    return what + " '" + path.string() + "': " + std::strerror(error);
}

std::string Describe(const std::string& what, const fs::path& path, const std::error_code& error) {
    return what + " '" + path.string() + "': " + error.message();
}

// Closes a descriptor on every path out of a function that did not close it explicitly.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        // A failed open leaves a negative number and Close leaves -1; neither may be closed here.
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now; returns 0 or the errno of close().
    int Close() {
        int fd = fd_;
        // Cleared before closing, even if close fails, so the destructor cannot close the same
        // number again after another thread has been given it.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int OpenForReading(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor from leaking into programs the process starts with exec.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Opens for writing: creates the file or cuts it to length 0.
int OpenForWriting(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Writes all bytes in pieces of at most `chunk` bytes; returns 0 or the errno.
int WriteFully(int fd, const std::uint8_t* data, std::size_t size, std::size_t chunk) {
    // An empty write still succeeds on a simulated full disk. The file has already been created or
    // cut by the open at this point.
    if (size > 0 && DiskFaults::IsFull()) return ENOSPC;
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was taken. 10000
        // bytes with a chunk of 4096 go out as 4096, 4096 and 1808 when no write falls short.
        ssize_t written = ::write(fd, data, std::min(size, chunk));
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Flushes the descriptor's content to the device; returns 0 or the errno.
int SyncFully(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The open already cuts the file, so any later failure leaves it empty or partly written. The
// first error in the order write, flush, close is the one reported.
FileResult WriteWhole(const fs::path& path, const std::uint8_t* data, std::size_t size, std::size_t chunk,
                      bool sync = false) {
    FileDescriptor file(OpenForWriting(path));
    if (!file.IsOpen()) return FileResult::Failure(Describe("cannot open", path, errno));
    int writeError = WriteFully(file.Get(), data, size, chunk);
    // Flushing is pointless after a failed write and could hide its error, so it is skipped then.
    int syncError = writeError == 0 && sync ? SyncFully(file.Get()) : 0;
    // Some file systems report a delayed write error only at close, which is why its result counts
    // too.
    int closeError = file.Close();  // closed also when the write failed
    if (writeError != 0) return FileResult::Failure(Describe("cannot write", path, writeError));
    if (syncError != 0) return FileResult::Failure(Describe("cannot flush", path, syncError));
    if (closeError != 0) return FileResult::Failure(Describe("cannot close", path, closeError));
    return FileResult::Success();
}

bool IsRegularFile(const fs::path& path) {
    // The error_code overload keeps the check from throwing; a path that cannot be examined counts
    // as no file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AsyncFileWrite

struct AsyncFileWrite::State {
    // Guards result: the writer stores result first and then done with release order; readers
    // touch result only after an acquire load has seen true.
    std::atomic<bool> done{false};
    FileResult result;
    std::jthread worker;  // last member: joined before the fields it writes are destroyed
};

AsyncFileWrite::AsyncFileWrite() = default;
AsyncFileWrite::AsyncFileWrite(std::unique_ptr<State> state) : state_(std::move(state)) {}
AsyncFileWrite::AsyncFileWrite(AsyncFileWrite&&) noexcept = default;
// The state stays at its heap address when the handle moves, so the worker's pointer to it remains
// valid. Assigning over a handle whose write is still running blocks until that write ends.
AsyncFileWrite& AsyncFileWrite::operator=(AsyncFileWrite&&) noexcept = default;
// Destroying the state joins its jthread, so dropping the handle of an unfinished write waits for
// it.
AsyncFileWrite::~AsyncFileWrite() = default;

bool AsyncFileWrite::IsDone() const {
    // A handle without a state has nothing to wait for and counts as done, yet Succeeded is false
    // for it.
    return !state_ || state_->done.load(std::memory_order_acquire);
}

bool AsyncFileWrite::Succeeded() const {
    return state_ && state_->done.load(std::memory_order_acquire) && state_->result.Succeeded;
}

FileResult AsyncFileWrite::Result() const {
    if (!state_) return FileResult::Failure("no write was started");
    if (!state_->done.load(std::memory_order_acquire)) return FileResult::Failure("still writing");
    return state_->result;
}

void AsyncFileWrite::Wait() const {
    // Sleeps while done is still false and returns at once if the write has already ended.
    if (state_) state_->done.wait(false, std::memory_order_acquire);
}

// ---------------------------------------------------------------------------------------------
// Files

bool Files::Exists(const fs::path& path) {
    return !path.empty() && IsRegularFile(path);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path) {
    FileResult ignored;
    return ReadAllBytes(path, ignored);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path, FileResult& outcome) {
    outcome = FileResult::Success();
    FileDescriptor file(OpenForReading(path));
    if (!file.IsOpen()) {
        outcome = FileResult::Failure(Describe("cannot open", path, errno));
        return std::nullopt;
    }
    struct stat info {};
    // Examines the open descriptor and not the path, so the check and the reads concern the same
    // file even if the path is renamed over meanwhile.
    if (::fstat(file.Get(), &info) != 0) {
        outcome = FileResult::Failure(Describe("cannot examine", path, errno));
        return std::nullopt;
    }
    // A folder can be opened read-only, so it has to be turned away here.
    if (!S_ISREG(info.st_mode)) {
        outcome = FileResult::Failure("'" + path.string() + "' is not a file");
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads up to the end of file, so a file
    // that grew or shrank since fstat is still read correctly.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            outcome = FileResult::Failure(Describe("cannot read", path, errno));
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    std::size_t skip = 0;
    // The bytes EF BB BF 41 give "A"; a file holding only the mark gives an empty string, not
    // nullopt.
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF) skip = 3;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(skip), bytes->end());
}

FileResult Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The chunk is the whole content, so normally one write call does it; 1 keeps the chunk above
    // zero for empty content.
    return WriteWhole(path, bytes.data(), bytes.size(), bytes.size() > 0 ? bytes.size() : 1);
}

FileResult Files::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

FileResult Files::WriteAllBytesSynced(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteWhole(path, bytes.data(), bytes.size(), bytes.size() > 0 ? bytes.size() : 1, true);
}

FileResult Files::SyncDirectory(const fs::path& folder) {
    // O_DIRECTORY makes the open fail for a path that is no folder. A read-only descriptor is
    // enough for fsync.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) return FileResult::Failure(Describe("cannot open folder", folder, errno));
    if (const int error = SyncFully(directory.Get()); error != 0) {
        return FileResult::Failure(Describe("cannot flush folder", folder, error));
    }
    return FileResult::Success();
}

AsyncFileWrite Files::WriteAllBytesAsync(fs::path path, std::vector<std::uint8_t> bytes) {
    auto state = std::make_unique<AsyncFileWrite::State>();
    // The worker gets a plain pointer because the handle owns the state, and destroying the state
    // joins the worker first.
    AsyncFileWrite::State* shared = state.get();
    try {
        // Path and bytes move into the closure, so the thread depends on nothing of the caller's.
        shared->worker = std::jthread([shared, path = std::move(path), bytes = std::move(bytes)] {
            shared->result = WriteWhole(path, bytes.data(), bytes.size(), AsyncBufferSize);
            // Must follow the assignment of result: whoever sees done as true reads result without
            // a lock.
            shared->done.store(true, std::memory_order_release);
            shared->done.notify_all();
        });
    } catch (const std::system_error& error) {
        // No thread could be started: report it through the handle like any other failure.
        shared->result = FileResult::Failure(std::string("cannot start the write: ") + error.what());
        // No worker exists to do this, and without it Wait would block forever.
        shared->done.store(true, std::memory_order_release);
    }
    return AsyncFileWrite(std::move(state));
}

FileResult Files::Delete(const fs::path& path) {
    std::error_code error;
    // Looks at a link itself, not its target: a link is unlinked even when it dangles or points to
    // a folder, and its target stays.
    auto status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return FileResult::Success();
    if (status.type() == fs::file_type::directory) return FileResult::Failure("'" + path.string() + "' is a folder");
    // ENOENT means someone else deleted the file since the check, which is the wanted end state.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileResult::Failure(Describe("cannot delete", path, errno));
    return FileResult::Success();
}

FileResult Files::Move(const fs::path& from, const fs::path& to) {
    if (!IsRegularFile(from)) return FileResult::Failure("no file to move at '" + from.string() + "'");
    std::error_code error;
    // rename would silently overwrite the target, hence this check; a dangling link at the target
    // counts as existing too.
    if (fs::exists(fs::symlink_status(to, error))) return FileResult::Failure("'" + to.string() + "' already exists");
    if (::rename(from.c_str(), to.c_str()) == 0) return FileResult::Success();
    if (errno != EXDEV) return FileResult::Failure(Describe("cannot move", from, errno));

    // Another file system: copy, then delete the original.
    if (!fs::copy_file(from, to, fs::copy_options::none, error)) return FileResult::Failure(Describe("cannot copy", from, error));
    // On this failure both the original and the complete copy exist.
    if (!fs::remove(from, error)) return FileResult::Failure(Describe("copied but cannot delete", from, error));
    return FileResult::Success();
}

FileResult Files::Replace(const fs::path& source, const fs::path& destination) {
    if (!IsRegularFile(source)) return FileResult::Failure("no replacement file at '" + source.string() + "'");
    // rename alone would also create a missing destination, so its existence is required
    // separately.
    if (!IsRegularFile(destination)) return FileResult::Failure("no file to replace at '" + destination.string() + "'");
    // There is no copy fallback as in Move, because a copy is not a single step; source and
    // destination must be on the same file system.
    if (::rename(source.c_str(), destination.c_str()) != 0) return FileResult::Failure(Describe("cannot replace", destination, errno));
    return FileResult::Success();
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix) {
    const std::string base = path.string() + std::string(suffix);
    for (int number = 1; number <= MaxAsideCopies; ++number) {
        // For "a.txt" with the suffix ".bad" the names tried are "a.txt.bad", "a.txt.bad.2",
        // "a.txt.bad.3" and so on.
        const fs::path aside = number == 1 ? fs::path(base) : fs::path(base + "." + std::to_string(number));
        std::error_code error;
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        if (Move(path, aside)) return aside;
        // Another copy took that name meanwhile: try the next; any other failure ends the search.
        if (!IsRegularFile(path) || !fs::exists(fs::symlink_status(aside, error))) break;
    }
    return std::nullopt;
}

FileResult Files::CreateDirectory(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return FileResult::Failure(Describe("cannot create folder", path, error));
    // Success is answered only if the path is a folder now, whatever create_directories reported.
    if (!fs::is_directory(path, error)) return FileResult::Failure("'" + path.string() + "' is not a folder");
    return FileResult::Success();
}

FileResult Files::DeleteDirectory(const fs::path& path) {
    std::error_code error;
    auto status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return FileResult::Success();
    // A link to a folder has the type symlink here, so it is refused and its target's content is
    // left alone.
    if (status.type() != fs::file_type::directory) return FileResult::Failure("'" + path.string() + "' is not a folder");
    fs::remove_all(path, error);
    if (error) return FileResult::Failure(Describe("cannot delete folder", path, error));
    return FileResult::Success();
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // An error on opening or advancing ends the loop, and the files found so far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from `error`, so one entry that cannot be examined is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    // Directory iteration has no defined order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Platform::Engine
