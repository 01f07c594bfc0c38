// Any text frame: parseWsFrame never throws or crashes, and an event it gives
// is an object whose "event" is that text.
#include "services/bot/ws_event.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const auto &event : {bf::parseWsFrame(bytes), bf::parseWsFrame(QStringView(QString::fromUtf8(bytes)))}) {
        if (!event)
            continue;
        auto it = event->data.find("event");
        if (!event->data.is_object() || it == event->data.end() || !it->is_string()
            || QString::fromStdString(it->get<std::string>()) != event->event)
            std::abort();
    }
    return 0;
}
