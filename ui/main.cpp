// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "form1.h"
#include "qt_chinese_texts.h"
#include "startup_messages.h"
#include "version.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

QStringList startupMessages;

// While the application starts, a platform that cannot open a window (no display, a
// missing platform plugin) ends in a fatal message: say so plainly and exit, instead of
// aborting. Other messages wait until the start has succeeded.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages << message;
        return;
    }
    // The platform's own reason, where it gave one, is the first thing it said.
    reportStartupFailure(startupMessages.isEmpty() ? message : startupMessages.first());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Tallywick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYWICK_VERSION_TEXT));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));

    checkPlatformPlugin(); // first: it leaves a platform chosen by the user alone
    chooseFontDatabase();
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    for (const QString& message : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));

    [[maybe_unused]] const bool qtTextsInChinese = loadQtChineseTexts(app);
#ifndef Q_OS_WIN // on Windows they come with the program, and a message has nowhere to go
    if (!qtTextsInChinese)
        reportMissingPackage("找不到 Qt 的中文翻译", "按钮和菜单会显示英文。",
                             "Qt's Chinese translations are", "qt6-translations-l10n");
#endif
    applyApplicationLook();
    tallywick::ClockSeededRandom random;
    Form1 window(random);
    window.show();
    return QApplication::exec();
}
