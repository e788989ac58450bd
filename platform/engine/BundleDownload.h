#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine {

// The engine's bundle download with its disk cache. A bundle on the wire is one PNG picture, which
// the loaded bundle holds as a Texture2D under the asset name the caller gives, or one JSON text
// (valid UTF-8 without a NUL, starting with "{" or "[" after any white space), held as a TextAsset
// under that name. A download is keyed
// by (URL, version text): its file in the cache folder ("<data>/BundleCache") is named by the SHA-256
// of the two, never by a name taken from the URL, so a new version text downloads again and no
// remote name reaches a path. The answer must be a success of at most `maxBytes` bytes that decodes
// as a PNG (SDL2_image's bounds-checked decoder) or is such a text; anything else is a failure with a short error, and
// nothing is written to the cache. A cached file that no longer decodes is deleted and downloaded
// again. Main thread: the routine awaits the request and calls back on the frame.
class BundleDownload final {
public:
    using Bundle = std::shared_ptr<AssetBundle>;
    using Callback = std::function<void(Bundle bundle, const std::string& error)>;
    static constexpr std::size_t DEFAULT_MAX_BYTES = 8u * 1024u * 1024u;
    static constexpr int TIMEOUT_SECONDS = 30;
    // The error of an answer that arrived whole but holds no bundle.
    static constexpr const char* NOT_A_BUNDLE = "Bundle is neither a picture nor a JSON text";

    BundleDownload() = delete;

    static Routine Load(std::string url, std::string versionText, std::string assetName, Callback callback,
                        std::size_t maxBytes = DEFAULT_MAX_BYTES);
    // Whether the cache holds that version of that URL.
    static bool IsCached(std::string_view url, std::string_view versionText);
    static std::filesystem::path CacheFile(std::string_view url, std::string_view versionText);
    static std::filesystem::path CacheFolder();
    static void ClearCache();
    // A bundle made from PNG bytes, or nullptr when they do not decode.
    static Bundle FromPng(const std::vector<std::uint8_t>& bytes, const std::string& bundleName, const std::string& assetName);
    // A bundle of the picture or the JSON text the bytes hold (see above), or nullptr.
    static Bundle FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& bundleName, const std::string& assetName);
};

}  // namespace Platform::Engine
