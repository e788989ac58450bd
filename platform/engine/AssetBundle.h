#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Engine {

// A loaded asset bundle: downloadable content whose assets are found by name and type. What a
// bundle holds is made by whoever loads it (the download and disk cache, or a test); loading an asset
// hands out a shared reference to it. A name that is missing, or names an asset of another type,
// loads as none. Main thread.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    template <class T>
    void Add(std::string assetName, std::shared_ptr<T> asset) {
        assets_.insert_or_assign(std::move(assetName), std::any(std::shared_ptr<T>(std::move(asset))));
    }

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        const auto found = assets_.find(assetName);
        if (found == assets_.end()) return nullptr;
        if (const auto* asset = std::any_cast<std::shared_ptr<T>>(&found->second)) return *asset;
        return nullptr;
    }

    bool Contains(std::string_view assetName) const { return assets_.find(assetName) != assets_.end(); }

private:
    std::string name_;
    std::map<std::string, std::any, std::less<>> assets_;
};

}  // namespace Platform::Engine
