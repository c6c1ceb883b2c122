// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text_metrics.h"

#include "engine/results_log.h"

#include <QFontMetrics>
#include <QWidget>

bool QtTextMetrics::isMark(std::string_view utf8Text) {
    return utf8Text == tallywick::RightMark || utf8Text == tallywick::WrongMark;
}

int QtTextMetrics::textWidth(std::string_view utf8Text) const {
    if (isMark(utf8Text))
        return 2 * columnWidth();
    const auto size = static_cast<qsizetype>(utf8Text.size());
    return widget_.fontMetrics().horizontalAdvance(QString::fromUtf8(utf8Text.data(), size));
}

int QtTextMetrics::columnWidth() const {
    return widget_.fontMetrics().averageCharWidth();
}

int QtTextMetrics::lineHeight() const {
    return widget_.fontMetrics().height();
}
