#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Game {

// Whole texts kept in files of the application's data folder, one file per name (no sub-folders,
// no extension). A file holds the text's UTF-8 bytes without byte-order mark, after two optional
// layers applied in this order on saving and undone in reverse on loading: GZip compression, then
// password encryption (8 random salt bytes followed by AES-256-CBC ciphertext, key and IV from
// PBKDF2-HMAC-SHA1 over the password and salt, 1000 iterations; see Platform::PasswordCipher). The
// encryption carries no message authentication and is not for secrets. Every caller of the game
// writes plain files (no compression, no encryption).
//
// Errors reach the caller as exceptions: of the file system (std::runtime_error), of decompression
// and decryption (std::runtime_error), a name that is not a plain file name (std::invalid_argument),
// and encryption asked for with an empty password (std::invalid_argument, nothing written or read:
// such a save would otherwise put the text down in the clear). A missing file is no error: loading
// gives empty text, deleting does nothing. Main thread only; every call has finished with the file
// when it returns.
class StringSaver {
public:
    StringSaver() = delete;

    static void SaveString(std::string_view fileName, std::string_view text, bool useCompression = false,
                           bool useEncryption = false, std::string_view password = {});
    static std::string LoadString(std::string_view fileName, bool useCompression = false, bool useEncryption = false,
                                  std::string_view password = {});
    static void DeleteFile(std::string_view fileName);

    // Where the file of that name lives.
    static std::filesystem::path FilePath(std::string_view fileName);
};

}  // namespace Game
