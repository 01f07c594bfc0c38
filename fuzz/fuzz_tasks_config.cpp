// Arbitrary JSON through the tolerant reading of the bot's task configuration:
// reading never throws or crashes, and what the launcher reads, written back
// in the bot's shape, reads again unchanged and without issues.
#include "features/tasks/models/config_fields.h"
#include "features/tasks/models/power_ceiling.h"
#include "features/tasks/models/send_times.h"
#include "features/tasks/models/tasks_config.h"
#include "support/tasks_wire.h"

#include <cstdio>
#include <cstdlib>

using namespace bf;

namespace {

void fail(const char *what, const Json &input)
{
    std::fprintf(stderr, "fuzz_tasks_config: %s\ninput: %s\n", what, dumpJson(input).constData());
    std::abort();
}

void checkRoundTrip(const TasksConfig &config, const Json &input)
{
    const auto again = tasksConfigFromEvent(test::configEventOf(config));
    if (!again)
        fail("own output not accepted", input);
    if (!again->issues.isEmpty())
        fail("own output read with issues", input);
    TasksConfig expected = config;
    expected.issues = {};
    if (!(*again == expected))
        fail("own output read differently", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Whatever the user might type into a power ceiling field.
    if (const auto ceiling = parsePowerCeiling(QString::fromUtf8(bytes))) {
        const auto back = parsePowerCeiling(formatPowerCeiling(*ceiling));
        if (!back || *back != *ceiling)
            fail("power ceiling does not read back", Json(bytes.toStdString()));
    }

    const auto parsed = parseJson(bytes);
    if (!parsed)
        return 0;
    const Json &input = *parsed;

    // As a whole config event.
    if (const auto config = tasksConfigFromEvent(input))
        checkRoundTrip(*config, input);

    // As the tasks map, the order and the sections all at once.
    const std::optional<QStringList> order = input.is_array() ? std::optional(stringItems(input)) : std::nullopt;
    checkRoundTrip(TasksConfig::fromJson(input, order, input), input);

    normalizeSendTimes(input);
    return 0;
}
