// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/tab_text_surface.h"

namespace tallywick {

void TabTextSurface::writeText(std::string_view utf8Text) {
    if (utf8Text.empty())
        return;
    const int width = metrics_.textWidth(utf8Text);
    place(utf8Text);
    x_ += width;
}

void TabTextSurface::writeCell(std::string_view utf8Text, int columns) {
    place(utf8Text);
    x_ += columns * metrics_.columnWidth();
}

void TabTextSurface::place(std::string_view utf8Text) {
    if (y_ < visibleHeight_ && !utf8Text.empty())
        pieces_.push_back({x_, y_, std::string(utf8Text)});
}

void TabTextSurface::tabToColumn(int column) {
    const int columnStart = (column - 1) * metrics_.columnWidth();
    if (x_ > columnStart)
        nextLine();
    x_ = columnStart;
}

void TabTextSurface::endLine() {
    x_ = 0;
    nextLine();
}

void TabTextSurface::nextLine() {
    // Once below the visible height, staying there is all that matters; the position never
    // runs on towards the end of the integer range.
    y_ = y_ < visibleHeight_ ? y_ + metrics_.lineHeight() : y_;
}

void TabTextSurface::clear() {
    pieces_.clear();
    x_ = 0;
    y_ = 0;
}

} // namespace tallywick
