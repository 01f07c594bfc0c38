#pragma once

#include <QString>
#include <QtTest>

#include <initializer_list>

namespace bf::test {

// The rows of a screenshot test: every language in light and dark, as the
// columns `mode` and `language`.
inline void addScreenshotRows(std::initializer_list<const char *> languages)
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("language");
    for (const char *mode : {"light", "dark"})
        for (const char *language : languages)
            QTest::addRow("%s-%s", mode, language) << QString::fromLatin1(mode) << QString::fromLatin1(language);
}

} // namespace bf::test
