/*
 * Streams a file through libcrypto's SHA-256 in blocks of up to 1 MiB, so memory use does not grow
 * with the file. The descriptor and the digest context each have an owner that releases them on
 * return and on a throw. Failures to open, to set up the digest or to read surface as
 * std::runtime_error.
 */
#include "sha256_file.h"

#include "core/crypto/lib_crypto.h"
#include "platform/file_ops.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace bf {

namespace {
// Owns one digest context for one hash. The crypto reference must stay declared before ctx, whose
// initializer uses it.
struct DigestContext {
    const LibCrypto &crypto = libCrypto();
    EVP_MD_CTX *ctx = crypto.mdCtxNew();
    ~DigestContext()
    {
        crypto.mdCtxFree(ctx);
        // Hashes run on pool threads, which may outlive libcrypto's own clean-up
        // at exit; after it nothing frees a thread's state (its error queue), so
        // each hash hands it back.
        crypto.threadStop();
    }
};

std::runtime_error readError(const std::filesystem::path &file)
{
    return std::runtime_error("sha256: cannot read " + file.string() + ": " + std::strerror(errno));
}
} // namespace

QString _sha256File(const std::filesystem::path &file)
{
    // By the file operations' own path form: on Windows, past 260 characters too.
    int fd = -1;
    try {
        fd = platform::openForReading(file);
    } catch (const platform::FileOpError &error) {
        throw std::runtime_error(std::string("sha256: ") + error.what());
    }
    // Declared before the digest, so the descriptor is closed after the context is freed, on every
    // way out from here.
    const auto closer = std::unique_ptr<const int, void (*)(const int *)>(&fd, [](const int *f) {
#ifdef _WIN32
        ::_close(*f);
#else
        ::close(*f);
#endif
    });
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    DigestContext digest;
    if (!digest.ctx || digest.crypto.digestInit(digest.ctx, digest.crypto.sha256(), nullptr) != 1)
        throw std::runtime_error("sha256: EVP init failed");
    std::vector<unsigned char> buffer(1 << 20);
    for (;;) {
#ifdef _WIN32
        const int n = ::_read(fd, buffer.data(), static_cast<unsigned>(buffer.size()));
#else
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
#endif
        if (n < 0) {
            // A signal can interrupt a read before it delivers data; the same read is simply tried
            // again.
            if (errno == EINTR)
                continue;
            throw readError(file);
        }
        if (n == 0)
            break;
        digest.crypto.digestUpdate(digest.ctx, buffer.data(), static_cast<size_t>(n));
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    digest.crypto.digestFinal(digest.ctx, out, &length);
    static const char hex[] = "0123456789abcdef";
    // Two characters per byte, so the 32-byte digest gives 64. The high half comes first: 0xAF is
    // written as "a", then "f".
    QString text(int(length) * 2, Qt::Uninitialized);
    for (unsigned i = 0; i < length; ++i) {
        text[int(2 * i)] = QLatin1Char(hex[out[i] >> 4]);
        text[int(2 * i + 1)] = QLatin1Char(hex[out[i] & 15]);
    }
    return text;
}

} // namespace bf
