#include "lib_crypto.h"

#include <stdexcept>

#ifndef _WIN32
#include "platform/library_symbol.h"

#include <openssl/opensslv.h>
#endif

namespace bf {

namespace {

#ifdef _WIN32
// Linked as usual: the DLL's search rules are the application's own.
const LibCrypto *load()
{
    static const LibCrypto linked{&EVP_MD_CTX_new,    &EVP_MD_CTX_free,  &EVP_sha256,
                                  &EVP_DigestInit_ex, &EVP_DigestUpdate, &EVP_DigestFinal_ex,
                                  &RAND_bytes,        &OPENSSL_cleanse,  &OPENSSL_thread_stop};
    return &linked;
}
#else
const LibCrypto *load()
{
    // The major version of the headers built against, as the dynamic linker
    // would have found it as a dependency (libcrypto.so.3). Never unloaded; the
    // static keeps it reachable for the process's life.
    static auto *const library = new QLibrary(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    if (!library->load())
        return nullptr;
    auto *lib = new LibCrypto;
    const auto resolve = [](auto &fn, const char *name) { return platform::resolveSymbol(*library, fn, name); };
    const bool all = resolve(lib->mdCtxNew, "EVP_MD_CTX_new") && resolve(lib->mdCtxFree, "EVP_MD_CTX_free")
        && resolve(lib->sha256, "EVP_sha256") && resolve(lib->digestInit, "EVP_DigestInit_ex")
        && resolve(lib->digestUpdate, "EVP_DigestUpdate") && resolve(lib->digestFinal, "EVP_DigestFinal_ex")
        && resolve(lib->randBytes, "RAND_bytes") && resolve(lib->cleanse, "OPENSSL_cleanse")
        && resolve(lib->threadStop, "OPENSSL_thread_stop");
    return all ? lib : nullptr;
}
#endif

} // namespace

const LibCrypto &libCrypto()
{
    static const LibCrypto *loaded = load();
    if (!loaded)
        throw std::runtime_error("libcrypto could not be loaded");
    return *loaded;
}

} // namespace bf
