/*
 * Opens libcurl at run time and fills a single process-wide table of its entry points, which
 * callers get complete or not at all.
 */
#include "platform/engine/detail/CurlLibrary.h"

#include <dlfcn.h>

namespace Platform::Engine::detail {
namespace {

// The soname of libcurl 7.x and 8.x.
constexpr const char* kLibraryName = "libcurl.so.4";

template <class F>
bool Bind(void* library, const char* name, F& entry) {
    // F is deduced from the table's field, so the untyped address takes the signature declared in
    // curl's own header.
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

bool Load(CurlLibrary& curl) {
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, instead of in the
    // middle of a request.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    const bool bound = Bind(library, "curl_global_init", curl.globalInit) &&
                       Bind(library, "curl_easy_init", curl.easyInit) &&
                       Bind(library, "curl_easy_setopt", curl.easySetopt) &&
                       Bind(library, "curl_easy_perform", curl.easyPerform) &&
                       Bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                       Bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                       Bind(library, "curl_easy_strerror", curl.easyStrerror) &&
                       Bind(library, "curl_slist_append", curl.slistAppend) &&
                       Bind(library, "curl_slist_free_all", curl.slistFreeAll) &&
                       Bind(library, "curl_url", curl.url) && Bind(library, "curl_url_set", curl.urlSet) &&
                       Bind(library, "curl_url_get", curl.urlGet) &&
                       Bind(library, "curl_url_cleanup", curl.urlCleanup) && Bind(library, "curl_free", curl.free);
    // The library stays loaded for the process either way: the entry points are kept or nothing is.
    return bound && curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static CurlLibrary curl;
    // The static runs Load once even when threads arrive together; the others wait for it. A
    // failure is remembered too, so later calls return null without another attempt.
    static const bool loaded = Load(curl);
    return loaded ? &curl : nullptr;
}

}  // namespace Platform::Engine::detail
