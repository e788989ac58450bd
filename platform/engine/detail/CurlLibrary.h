#pragma once

#include <curl/curl.h>

namespace Platform::Engine::detail {

// The libcurl entry points of the web requests, loaded when the first request needs them rather
// than linked: libcurl brings some thirty libraries of its own, whose loading would otherwise take
// most of the game's start-up, and a run that makes no request never loads them. The library is
// initialised once (curl_global_init) and stays loaded. Any thread.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;

    // The loaded library, or nullptr when it (or one of its entry points) cannot be found.
    static const CurlLibrary* Get();
};

}  // namespace Platform::Engine::detail
