// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text_metrics.h"

#include <QFontMetrics>
#include <QWidget>

int QtTextMetrics::textWidth(std::string_view utf8Text) const {
    const auto size = static_cast<qsizetype>(utf8Text.size());
    return widget_.fontMetrics().horizontalAdvance(QString::fromUtf8(utf8Text.data(), size));
}

int QtTextMetrics::columnWidth() const {
    return widget_.fontMetrics().averageCharWidth();
}

int QtTextMetrics::lineHeight() const {
    return widget_.fontMetrics().height();
}
