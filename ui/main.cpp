// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "form1.h"
#include "qt_chinese_texts.h"
#include "version.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList startupMessages;

// While the application starts, a platform that cannot open a window (no display, say)
// ends in a fatal message: say so in one plain line and exit, instead of aborting. Other
// messages wait until the start has succeeded.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages << message;
        return;
    }
    // The platform's own reason, where it gave one, is the first thing it said.
    const QString reason = startupMessages.isEmpty() ? message : startupMessages.first();
    std::fprintf(stderr, "Tallywick: 无法打开窗口：找不到可用的显示 (cannot open a window: %s)\n",
                 qPrintable(reason.section(QLatin1Char('\n'), 0, 0).trimmed()));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Tallywick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYWICK_VERSION_TEXT));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));

    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    for (const QString& message : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));

    if (!loadQtChineseTexts(app))
        std::fprintf(stderr,
                     "Tallywick: 找不到 Qt 的中文翻译，按钮和菜单会显示英文。请安装 Debian 软件包 "
                     "qt6-translations-l10n。 (Qt's Chinese translations are missing: "
                     "install the Debian package qt6-translations-l10n)\n");
    applyApplicationLook();
    tallywick::ClockSeededRandom random;
    Form1 window(random);
    window.show();
    return QApplication::exec();
}
