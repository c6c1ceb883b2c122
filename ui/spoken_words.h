// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Gives a control the words a screen reader says beside its name (setAccessibleDescription).
// Windows screen readers look for them in two places: UI Automation's full description,
// where NVDA looks first, and its help text, which Qt fills from the control's "What's This"
// text; on Windows both get them. The "What's This" text is there for that alone: Shift+F1,
// which would show it in a bubble, shows nothing.
void describe(QWidget* control, const QString& spoken);

// Gives a control the words a screen reader is to say as the focus arrives there (the
// question at the answer box, how an answer went at 出题): described as above, and on
// AT-SPI also put into the control's name, after its own name ("出题，七 加 三，…"). Orca 48
// keeps the description it last spoke of a control for up to two seconds and speaks that one
// at the next focus event, whatever the control says by then; a quick pupil comes back to 出题
// sooner. The name is read afresh at every focus event, and Orca (43 and 48) leaves out a
// description that the name already holds, so the words are said once.
void giveWords(QWidget* control, const QString& spoken);
