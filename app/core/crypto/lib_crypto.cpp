#include "lib_crypto.h"

#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace bf {

namespace {

struct Loaded {
    LibCrypto functions;
    std::string error; // empty when every function was found
};

#ifdef _WIN32
// Linked as usual: the DLL's search rules are the application's own.
Loaded load()
{
    Loaded l;
    l.functions = {&EVP_MD_CTX_new,   &EVP_MD_CTX_free,    &EVP_sha256, &EVP_DigestInit_ex,
                   &EVP_DigestUpdate, &EVP_DigestFinal_ex, &RAND_bytes, &OPENSSL_cleanse};
    return l;
}
#else
template <typename F>
void resolve(void *library, const char *name, F *out, std::string *error)
{
    *out = reinterpret_cast<F>(::dlsym(library, name));
    if (!*out && error->empty())
        *error = std::string("libcrypto: missing ") + name;
}

Loaded load()
{
    Loaded l;
    // By the soname the build linked against, as the dynamic linker would have
    // found it as a dependency. Never closed.
    void *library = ::dlopen(BF_LIBCRYPTO_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *why = ::dlerror();
        l.error = std::string("libcrypto: cannot load " BF_LIBCRYPTO_SONAME ": ") + (why ? why : "unknown error");
        return l;
    }
    LibCrypto &f = l.functions;
    resolve(library, "EVP_MD_CTX_new", &f.mdCtxNew, &l.error);
    resolve(library, "EVP_MD_CTX_free", &f.mdCtxFree, &l.error);
    resolve(library, "EVP_sha256", &f.sha256, &l.error);
    resolve(library, "EVP_DigestInit_ex", &f.digestInit, &l.error);
    resolve(library, "EVP_DigestUpdate", &f.digestUpdate, &l.error);
    resolve(library, "EVP_DigestFinal_ex", &f.digestFinal, &l.error);
    resolve(library, "RAND_bytes", &f.randBytes, &l.error);
    resolve(library, "OPENSSL_cleanse", &f.cleanse, &l.error);
    return l;
}
#endif

} // namespace

const LibCrypto &libCrypto()
{
    static const Loaded loaded = load();
    if (!loaded.error.empty())
        throw std::runtime_error(loaded.error);
    return loaded.functions;
}

} // namespace bf
