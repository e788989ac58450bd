/*
 * Defines a set of OpenSSL functions as forwarders: each passes its arguments to CallEntry, which
 * finds the function of that name in libcrypto and calls it, or gives the failure value. Crypto
 * holds the single library object they share. Each forwarder names its own function as template
 * argument, so each keeps its own looked-up pointer; a look-up that failed is kept too and not
 * tried again.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/runtime/detail/LazyLibrary.h"

// libcrypto's entry points the cipher, the GUIDs and the digests call, defined here under their own
// names so that libcrypto is opened by the first of them rather than at start-up (a warm start calls
// none). A missing library answers OpenSSL's own failure values: 0 and null pointers.
namespace {

using Platform::detail::CallEntry;
using Platform::detail::LazyLibrary;

LazyLibrary& Crypto() {
    static LazyLibrary library("libcrypto.so.3");
    return library;
}

// CallEntry deduces one return type from both the fallback and the real call, so a fallback must
// return exactly the function's type: int here, void below, and a cast null pointer where a
// pointer is returned.
constexpr auto Failed = [] { return 0; };
constexpr auto Nothing = [] {};

}  // namespace

extern "C" {

// The fallback leaves buf unwritten, so its bytes count only when the result is 1.
int RAND_bytes(unsigned char* buf, int num) { return CallEntry<&RAND_bytes>(Crypto(), "RAND_bytes", Failed, buf, num); }

int PKCS5_PBKDF2_HMAC_SHA1(const char* pass, int passlen, const unsigned char* salt, int saltlen, int iter, int keylen,
                           unsigned char* out) {
    return CallEntry<&PKCS5_PBKDF2_HMAC_SHA1>(Crypto(), "PKCS5_PBKDF2_HMAC_SHA1", Failed, pass, passlen, salt, saltlen,
                                              iter, keylen, out);
}

const EVP_MD* EVP_sha512(void) {
    return CallEntry<&EVP_sha512>(Crypto(), "EVP_sha512", [] { return static_cast<const EVP_MD*>(nullptr); });
}
const EVP_MD* EVP_md5(void) {
    return CallEntry<&EVP_md5>(Crypto(), "EVP_md5", [] { return static_cast<const EVP_MD*>(nullptr); });
}
int EVP_MD_get_size(const EVP_MD* md) { return CallEntry<&EVP_MD_get_size>(Crypto(), "EVP_MD_get_size", Failed, md); }
int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type, ENGINE* impl) {
    return CallEntry<&EVP_Digest>(Crypto(), "EVP_Digest", Failed, data, count, md, size, type, impl);
}

const EVP_CIPHER* EVP_aes_256_cbc(void) {
    return CallEntry<&EVP_aes_256_cbc>(Crypto(), "EVP_aes_256_cbc", [] { return static_cast<const EVP_CIPHER*>(nullptr); });
}
EVP_CIPHER_CTX* EVP_CIPHER_CTX_new(void) {
    return CallEntry<&EVP_CIPHER_CTX_new>(Crypto(), "EVP_CIPHER_CTX_new", [] { return static_cast<EVP_CIPHER_CTX*>(nullptr); });
}
// Without the library EVP_CIPHER_CTX_new gave null, so there is nothing to free.
void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* ctx) { CallEntry<&EVP_CIPHER_CTX_free>(Crypto(), "EVP_CIPHER_CTX_free", Nothing, ctx); }
int EVP_EncryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
    return CallEntry<&EVP_EncryptInit_ex>(Crypto(), "EVP_EncryptInit_ex", Failed, ctx, cipher, impl, key, iv);
}
// The fallback does not set outl, so it may be read only after a non-zero result.
int EVP_EncryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    return CallEntry<&EVP_EncryptUpdate>(Crypto(), "EVP_EncryptUpdate", Failed, ctx, out, outl, in, inl);
}
int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
    return CallEntry<&EVP_EncryptFinal_ex>(Crypto(), "EVP_EncryptFinal_ex", Failed, ctx, out, outl);
}
int EVP_DecryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
    return CallEntry<&EVP_DecryptInit_ex>(Crypto(), "EVP_DecryptInit_ex", Failed, ctx, cipher, impl, key, iv);
}
int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    return CallEntry<&EVP_DecryptUpdate>(Crypto(), "EVP_DecryptUpdate", Failed, ctx, out, outl, in, inl);
}
// 0 is also OpenSSL's answer to wrong padding, so the result alone does not tell a missing library
// from a wrong key or damaged data.
int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl) {
    return CallEntry<&EVP_DecryptFinal_ex>(Crypto(), "EVP_DecryptFinal_ex", Failed, ctx, outm, outl);
}

}  // extern "C"
