#include "sdk/monetization/purchases/PaymentProviderSettings.h"

#include <cstdint>
#include <vector>

#include "platform/engine/WebRequest.h"
#include "platform/runtime/Base64.h"

namespace Lanmere::Corvane::IAP {
namespace {

// UTF-8 text as ISO-8859-1 bytes: code points above 255 become '?', as the base library's encoder
// writes them.
std::vector<std::uint8_t> Latin1(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t point = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
            if (i + 1 < text.size()) point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        }
        bytes.push_back(length == 1 || (length == 2 && point <= 0xFF) ? static_cast<std::uint8_t>(point) : '?');
        i += length;
    }
    return bytes;
}

}  // namespace

bool PaymentProviderSettings::HasAllowedBaseAddress() const {
    if (BaseAddress.starts_with("https://")) return BaseAddress.size() > 8;
    return BaseAddress.starts_with("http://") && Platform::Engine::WebRequest::IsLoopbackUrl(BaseAddress);
}

std::string PaymentProviderSettings::AuthorizationHeader() const {
    const std::vector<std::uint8_t> bytes = Latin1(ShopID + ":" + SecretKey);
    return "Basic " + Platform::Base64::Encode(std::span<const std::uint8_t>(bytes));
}

const PaymentProviderSettings* PaymentProviderSettings::Usable() {
    const PaymentProviderSettings* settings = Instance();
    if (settings == nullptr || !settings->HasCredentials() || !settings->HasAllowedBaseAddress()) return nullptr;
    return settings;
}

}  // namespace Lanmere::Corvane::IAP
