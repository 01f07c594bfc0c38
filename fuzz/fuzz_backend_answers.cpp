// Any bytes as the body of a backend answer, through the answer reading of
// every client (release check, sign-in and check, news, support list, detail
// and contacts), as the HTTP client hands it over: read whole, decoded when it
// parses. A reader gives its result or its own failure, nothing else, and
// what it gives is what the answer said.
#include "services/account/auth_api.h"
#include "services/news/news_api.h"
#include "services/support/support_api.h"
#include "services/updates/release_version.h"
#include "services/updates/update_api.h"

#include "quiet_logging.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace bf;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_backend_answers: %s\n", what);
    std::abort();
}

// For the readers that have no failure of their own.
struct NoFailure {};

template <typename Failure, typename Read>
void readOrFail(Read read)
{
    try {
        read();
    } catch (const Failure &) {
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzz_backend_answers: unexpected %s\n", e.what());
        std::abort();
    }
}

void readAll(const BackendResponse &response)
{
    readOrFail<UpdateCheckFailure>([&] {
        if (const auto info = UpdateApi::readCheckAnswer(response, QStringLiteral("1.0.0"));
            info && !isValidReleaseVersion(info->version))
            fail("release offered with an invalid version");
    });
    readOrFail<AuthException>([&] {
        if (!AuthApi::readSignInAnswer(response).is_object())
            fail("sign-in answer not an object");
    });
    readOrFail<AuthException>([&] { (void)AuthApi::readCheckAnswer(response); });
    readOrFail<NoFailure>([&] {
        const auto page = NewsApi::readPage(response);
        if (page && (!response.json || int(response.json->size()) != page->size()))
            fail("news page of another length than the answer");
    });
    readOrFail<NoFailure>([&] { (void)SupportApi::readContacts(response); });
    readOrFail<SupportException>([&] {
        const Json answer = SupportApi::readAnswer(response);
        readOrFail<SupportException>([&] {
            if (SupportApi::readTickets(answer).size() != int(answer.size()))
                fail("ticket list of another length than the answer");
        });
        readOrFail<SupportException>([&] { (void)SupportApi::readDetail(answer); });
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quietLogging();
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const int status : {200, 401}) {
        BackendResponse response;
        response.status = status;
        response.contentType = "application/json";
        response.body = body;
        response.json = parseJson(body);
        readAll(response);
        // The same answer declared as text: the release check parses it itself.
        response.contentType = "text/plain";
        response.json.reset();
        readAll(response);
    }
    return 0;
}
