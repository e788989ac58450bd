/*
 * Opens a shared library once, under a lock, and looks up its entry points; a failed attempt is
 * remembered and not repeated.
 */
#include "platform/runtime/detail/LazyLibrary.h"

#include <dlfcn.h>

namespace Platform::detail {

void* LazyLibrary::Entry(const char* name) {
    const std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            // dlerror forgets its message once read, so the text is kept.
            const char* reason = dlerror();
            failure_ = std::string("Cannot load ") + soname_ + (reason != nullptr ? std::string(": ") + reason : "");
        }
    }
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

std::string LazyLibrary::Failure() {
    const std::lock_guard lock(mutex_);
    return failure_;
}

}  // namespace Platform::detail
