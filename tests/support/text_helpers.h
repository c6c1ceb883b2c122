// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The engine speaks UTF-8 std::string; tests compare QStrings so that failures print.
inline QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}
