// A guard, not #pragma once: the compiler takes this file first by another
// path than the tests' includes name it.
#ifndef BF_TEST_PATIENCE_H
#define BF_TEST_PATIENCE_H

// Every test and the test support take this header first (tests/CMakeLists.txt):
// a wait for what a test expects gives a machine loaded to several times its
// cores tens of seconds, and returns as soon as the condition holds.

#include <QTest>

namespace bf::test {

// How long a test waits for a condition before it fails.
inline constexpr int kPatienceMs = 30000;

} // namespace bf::test

// QtTest's waits without a stated limit give up after 5 s.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ::bf::test::kPatienceMs)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, ::bf::test::kPatienceMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, ::bf::test::kPatienceMs)

#endif // BF_TEST_PATIENCE_H
