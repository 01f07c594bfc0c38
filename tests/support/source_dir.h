#pragma once

#include <QString>

namespace bf::test {

// The source tree: BF_SOURCE_DIR as CTest sets it, else the tree this test
// was built from, so that a test program also runs on its own.
inline QString sourceDir()
{
    const QString given = qEnvironmentVariable("BF_SOURCE_DIR");
    return given.isEmpty() ? QStringLiteral(BF_TEST_SOURCE_DIR) : given;
}

} // namespace bf::test
