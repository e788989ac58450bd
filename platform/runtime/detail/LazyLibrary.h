#pragma once

#include <mutex>
#include <string>

namespace Platform::detail {

// A shared library opened by the first look-up of one of its entry points rather than linked, for the
// libraries that bring many others and that a run may never call: the library's entry points are
// defined in our own code under their own names (see CallEntry), so callers use the library as
// usual, and the start-up does not load it. Once opened it stays open. Any thread.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The entry point, opening the library on first use; nullptr when the library or the entry
    // point cannot be found.
    void* Entry(const char* name);
    // Why the library did not open ("Cannot load <soname>: <reason>"); empty while it has not failed.
    std::string Failure();

private:
    std::mutex mutex_;
    const char* soname_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string failure_;
};

// Calls the library's entry point `name`, the one Function is declared as, looked up once; what
// `missing()` gives when it cannot be found.
template <auto Function, class Missing, class... Args>
auto CallEntry(LazyLibrary& library, const char* name, Missing missing, Args... args) {
    static const auto entry = reinterpret_cast<decltype(Function)>(library.Entry(name));
    if (entry == nullptr) return missing();
    return entry(args...);
}

}  // namespace Platform::detail
