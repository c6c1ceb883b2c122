// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tallywick {

// How big text is in the font a surface writes with, in pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    virtual int textWidth(std::string_view utf8Text) const = 0;
    // Tab columns are this wide: the font's average character width.
    virtual int columnWidth() const = 0;
    virtual int lineHeight() const = 0;
};

// A piece of text and the top-left corner it was written at.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;

    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// Text written line by line from a moving position, with tab columns numbered from 1.
// What can be seen of everything written since the last clear is kept, so that a view can
// paint it as often as it needs to. Nothing wraps or scrolls: text beyond the edges of a
// view is simply not seen, and text that starts below the visible height is not kept, so
// memory stays bounded however much is written between two clears.
class TabTextSurface {
public:
    explicit TabTextSurface(const TextMetrics& metrics)
        : metrics_(metrics) {}

    // Writes text at the position and moves the position right by its width.
    void writeText(std::string_view utf8Text);
    // Writes text in a cell of a number of columns, whatever the text's own width, and moves
    // the position right by the cell.
    void writeCell(std::string_view utf8Text, int columns);
    // Moves right to the start of column n, or to that column on the next line when the
    // position is already past it.
    void tabToColumn(int column);
    // Moves to the left edge, one line down.
    void endLine();
    // Forgets all text and puts the position back at the top left.
    void clear();
    // How far down text can be seen; text written from there on is not kept.
    void setVisibleHeight(int height) { visibleHeight_ = height; }

    const std::vector<PlacedText>& pieces() const { return pieces_; }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    void nextLine();
    void place(std::string_view utf8Text);

    const TextMetrics& metrics_;
    std::vector<PlacedText> pieces_;
    int x_ = 0;
    int y_ = 0;
    int visibleHeight_ = std::numeric_limits<int>::max();
};

} // namespace tallywick
