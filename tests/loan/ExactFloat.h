#pragma once
// Float comparisons whose failure message shows both values as hexfloat and
// as exact decimal, so a one-ulp difference is visible at a glance.
#include <QtTest/QTest>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

inline std::string ExactFloatText(double value)
{
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%a = %.1074g", value, value);
    return buffer;
}

// Bit for bit, so that -0 differs from 0; any two NaNs count as the same.
inline bool SameFloatBits(float actual, float expected)
{
    return std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected)
        || (actual != actual && expected != expected);
}

#define COMPARE_EXACT_FLOAT(actual, expected)                                              \
    do {                                                                                   \
        const float actualValue_ = (actual);                                               \
        const float expectedValue_ = (expected);                                           \
        if (!SameFloatBits(actualValue_, expectedValue_)) {                                \
            const std::string message_ = std::string(#actual) + "\n   Actual: "            \
                + ExactFloatText(actualValue_) + "\n   Expected: "                         \
                + ExactFloatText(expectedValue_);                                          \
            QFAIL(message_.c_str());                                                       \
        }                                                                                  \
    } while (false)
