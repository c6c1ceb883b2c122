// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's own texts (message box buttons, the text boxes' context menu) in Simplified Chinese,
// whatever the system's language, as the rest of the window is: from the translations
// shipped beside the program, else from Qt's. Returns false when none were found.
bool loadQtChineseTexts(QCoreApplication& application);
