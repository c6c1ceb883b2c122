// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/tab_text_surface.h"

// Metrics of a made-up font with the log's proportions: 8-pixel columns and 16-pixel
// lines; characters up to U+00FF (digits, signs, "=") are 8 pixels wide, all others
// (Chinese) 16. The log's marks are not measured: they take two columns, as in the window.
class FixedMetrics final : public tallywick::TextMetrics {
public:
    static constexpr int Column = 8;
    static constexpr int Line = 16;

    int textWidth(std::string_view utf8Text) const override {
        int width = 0;
        for (std::size_t i = 0; i < utf8Text.size();) {
            const auto lead = static_cast<unsigned char>(utf8Text[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            width += lead < 0xC4 ? Column : 2 * Column;
            i += length;
        }
        return width;
    }
    int columnWidth() const override { return Column; }
    int lineHeight() const override { return Line; }
};
