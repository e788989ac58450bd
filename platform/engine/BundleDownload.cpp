/*
 * Fetches a bundle by URL and version text, from disk when possible and from the network
 * otherwise. Load works out the cache file first, and a usable file there ends the routine without
 * a request. Otherwise it awaits the download, checks success, size and content in that order, and
 * writes the file only after FromBytes accepted the bytes. Cached and downloaded bytes pass
 * through the same decoder, so both sources obey the same rules.
 */
#include "platform/engine/BundleDownload.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/WebRequest.h"
#include "platform/runtime/Sha.h"
#include "platform/runtime/Utf.h"

namespace Platform::Engine {

std::filesystem::path BundleDownload::CacheFolder() { return Application::Current().Data().Path() / "BundleCache"; }

std::filesystem::path BundleDownload::CacheFile(std::string_view url, std::string_view versionText) {
    std::string key(url);
    // The line break keeps the two parts apart in the hashed key: without it "ab" + "c" and "a" +
    // "bc" would share one cache file.
    key += '\n';
    key += versionText;
    return CacheFolder() / (Sha::Sha256Hex(key) + ".bundle");
}

bool BundleDownload::IsCached(std::string_view url, std::string_view versionText) {
    return Files::Exists(CacheFile(url, versionText));
}

void BundleDownload::ClearCache() { Files::DeleteDirectory(CacheFolder()); }

BundleDownload::Bundle BundleDownload::FromPng(const std::vector<std::uint8_t>& bytes, const std::string& bundleName,
                                               const std::string& assetName) {
    if (bytes.empty()) return nullptr;
    std::shared_ptr<Texture2D> texture = Texture2D::DecodePng(bytes);
    if (!texture) return nullptr;
    auto bundle = std::make_shared<AssetBundle>(bundleName);
    bundle->Add<Texture2D>(assetName, std::move(texture));
    return bundle;
}

BundleDownload::Bundle BundleDownload::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& bundleName,
                                                 const std::string& assetName) {
    static constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G'};
    // The size test must come first, because std::equal reads four bytes from the start. Bytes
    // that begin like a PNG but fail to decode give nullptr; they are not tried as text.
    if (bytes.size() >= sizeof PNG_SIGNATURE && std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin())) {
        return FromPng(bytes, bundleName, assetName);
    }
    std::string text(bytes.begin(), bytes.end());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Only the first character after white space is looked at, so a malformed JSON text still
    // becomes a TextAsset.
    if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) return nullptr;
    if (text.find('\0') != std::string::npos || !Utf::IsValid(text)) return nullptr;
    auto bundle = std::make_shared<AssetBundle>(bundleName);
    bundle->Add<TextAsset>(assetName, std::make_shared<TextAsset>(std::move(text)));
    return bundle;
}

Routine BundleDownload::Load(std::string url, std::string versionText, std::string assetName, Callback callback,
                             std::size_t maxBytes) {
    const std::filesystem::path file = CacheFile(url, versionText);
    if (Files::Exists(file)) {
        // A file that is unreadable, larger than this call's maxBytes or not decodable falls
        // through to the delete and is downloaded again.
        if (auto bytes = Files::ReadAllBytes(file); bytes && bytes->size() <= maxBytes) {
            if (Bundle bundle = FromBytes(*bytes, assetName, assetName)) {
                if (callback) callback(bundle, {});
                co_return;
            }
        }
        Files::Delete(file);
    }
    auto request = WebRequest::Get(url);
    request->SetTimeout(TIMEOUT_SECONDS);
    request->Send();
    co_await request;
    if (request->Result() != WebRequestResult::Success) {
        // Without an error text from the request, the status code serves, such as "HTTP 404".
        const std::string error = request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error();
        if (callback) callback(nullptr, error);
        co_return;
    }
    const std::string body = request->Text();
    if (body.size() > maxBytes) {
        if (callback) callback(nullptr, "Bundle larger than " + std::to_string(maxBytes) + " bytes");
        co_return;
    }
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    Bundle bundle = FromBytes(bytes, assetName, assetName);
    if (!bundle) {
        if (callback) callback(nullptr, NOT_A_BUNDLE);
        co_return;
    }
    Files::CreateDirectory(CacheFolder());
    Files::WriteAllBytes(file, bytes);
    if (callback) callback(bundle, {});
}

}  // namespace Platform::Engine
