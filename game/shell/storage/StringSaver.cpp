/*
 * Turns a text into bytes for one file and back, running the optional stages forwards in
 * SaveString and backwards in LoadString. LoadString takes the stages from its arguments and not
 * from the file, so a caller must load with the flags and password it saved with. Saving, loading
 * and deleting all get their path from FilePath, and each turns a failed file result into an
 * exception.
 */
#include "game/shell/storage/StringSaver.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/runtime/GZip.h"
#include "platform/runtime/PasswordCipher.h"
#include "platform/runtime/Utf.h"

namespace Game {

namespace {

// Called before any file work, so a rejected save leaves an existing file as it was. A password
// given without encryption is ignored.
void CheckPassword(bool useEncryption, std::string_view password) {
    if (useEncryption && password.empty()) {
        throw std::invalid_argument("Encryption needs a password: nothing is stored or read in the clear.");
    }
}

}  // namespace

// Accepts a single path component only: "a/b", ".." and an empty name throw. The explicit length 3
// is needed because the set of refused characters ends in a null character, at which a view built
// from the bare literal would stop.
std::filesystem::path StringSaver::FilePath(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument("Not a plain file name: '" + std::string(fileName) + "'");
    }
    return Platform::Engine::Application::Current().Data().Path() / std::string(fileName);
}

void StringSaver::SaveString(std::string_view fileName, std::string_view text, bool useCompression, bool useEncryption,
                             std::string_view password) {
    CheckPassword(useEncryption, password);
    const auto path = FilePath(fileName);
    // Malformed UTF-8 in the text is written as U+FFFD, as an encoder of text does.
    const std::string utf8 = Platform::Utf::Sanitize(text);
    std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    // Compression has to come before encryption, since ciphertext has hardly any repetition left
    // to compress.
    if (useCompression) bytes = Platform::GZip::Compress(bytes);
    if (useEncryption) bytes = Platform::PasswordCipher::Encrypt(bytes, password);
    const auto result = Platform::Engine::Files::WriteAllBytes(path, bytes);
    if (!result) throw std::runtime_error("Could not write " + path.string() + ": " + result.Error);
}

std::string StringSaver::LoadString(std::string_view fileName, bool useCompression, bool useEncryption,
                                    std::string_view password) {
    CheckPassword(useEncryption, password);
    const auto path = FilePath(fileName);
    // A missing file and a saved empty text both load as empty, so the result alone does not tell
    // them apart.
    if (!Platform::Engine::Files::Exists(path)) return {};
    Platform::Engine::FileResult result;
    auto bytes = Platform::Engine::Files::ReadAllBytes(path, result);
    if (!bytes) throw std::runtime_error("Could not read " + path.string() + ": " + result.Error);
    if (useEncryption) {
        auto plain = Platform::PasswordCipher::Decrypt(*bytes, password);
        if (!plain) throw std::runtime_error("Could not decrypt " + path.string());
        bytes = std::move(plain);
    }
    if (useCompression) {
        auto plain = Platform::GZip::Decompress(*bytes);
        if (!plain) throw std::runtime_error("Could not decompress " + path.string());
        bytes = std::move(plain);
    }
    // Malformed sequences read as U+FFFD, as a UTF-8 decoder does.
    return Platform::Utf::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void StringSaver::DeleteFile(std::string_view fileName) {
    const auto path = FilePath(fileName);
    const auto result = Platform::Engine::Files::Delete(path);
    if (!result) throw std::runtime_error("Could not delete " + path.string() + ": " + result.Error);
}

}  // namespace Game
