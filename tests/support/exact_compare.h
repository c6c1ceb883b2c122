// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTest>

#include <bit>
#include <cstdint>
#include <type_traits>

// QCOMPARE forgives floats and doubles a difference in their last place, which would let an
// answer stored one step too low pass. These compare bit patterns (so 0 and -0 differ too)
// and print both values in full when they differ.
template <typename Float>
auto bitsOf(Float value) {
    static_assert(std::is_floating_point_v<Float>);
    using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
    return std::bit_cast<Bits>(value);
}

template <typename Float>
bool sameBits(Float actual, Float expected) {
    return bitsOf(actual) == bitsOf(expected);
}

template <typename Float>
QString fullText(Float value) {
    return QStringLiteral("%1 (bits %2)")
        .arg(QString::number(double{value}, 'g', 17))
        .arg(bitsOf(value), 0, 16);
}

#define COMPARE_EXACTLY(actual, expected)                                                          \
    do {                                                                                           \
        const auto actualValue = (actual);                                                         \
        const decltype(actualValue) expectedValue = (expected);                                    \
        QVERIFY2(sameBits(actualValue, expectedValue),                                             \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")                                \
                                .arg(QStringLiteral(#actual), fullText(actualValue),               \
                                     fullText(expectedValue))));                                   \
    } while (false)
