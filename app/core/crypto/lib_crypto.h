#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace bf {

// The libcrypto functions the application calls. On Linux the library is
// loaded on the first call, not with the application: its load and relocation
// are several milliseconds that the start-up, which hashes nothing, never needs.
struct LibCrypto {
    decltype(&EVP_MD_CTX_new) mdCtxNew = nullptr;
    decltype(&EVP_MD_CTX_free) mdCtxFree = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) digestInit = nullptr;
    decltype(&EVP_DigestUpdate) digestUpdate = nullptr;
    decltype(&EVP_DigestFinal_ex) digestFinal = nullptr;
    decltype(&RAND_bytes) randBytes = nullptr;
    decltype(&OPENSSL_cleanse) cleanse = nullptr;
    decltype(&OPENSSL_thread_stop) threadStop = nullptr;
};

// Thread-safe. Throws std::runtime_error when the library or one of its
// functions cannot be found; a later call tries no second load.
const LibCrypto &libCrypto();

} // namespace bf
