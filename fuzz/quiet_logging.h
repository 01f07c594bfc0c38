#pragma once

// The readers' console lines for rejected input, which a fuzzer would print
// for nearly every input, are switched off once per process.
#include <QLoggingCategory>

namespace bf::fuzz {

inline void quietLogging()
{
    static const bool once = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.warning=false"));
        return true;
    }();
    (void)once;
}

} // namespace bf::fuzz
