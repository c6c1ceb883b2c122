// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_messages.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void reportMissingPackage(const char* missingZh, const char* meanwhileZh, const char* missingEn,
                          const char* package) {
    std::fprintf(stderr,
                 "Tallywick: %s，%s请安装 Debian 软件包 %s。 (%s missing: install the Debian "
                 "package %s)\n",
                 missingZh, meanwhileZh, package, missingEn, package);
}

void reportStartupFailure(const QString& reason) {
    const QString said = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
#ifdef Q_OS_WIN
    // On Windows the only platform is Qt's own, from the plugin beside the program.
    const QString text = QStringLiteral("Tallywick 无法启动：Windows 平台插件 "
                                        "platforms\\qwindows.dll 缺失或无法加载。\n"
                                        "请重新安装 Tallywick。\n\n(%1)")
                             .arg(said);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const DWORD kind = error == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : GetFileType(error);
    if (kind == FILE_TYPE_DISK || kind == FILE_TYPE_PIPE) {
        const QByteArray line =
            (QStringLiteral("Tallywick: ") + text).toUtf8().replace('\n', ' ') + '\n';
        DWORD written = 0;
        WriteFile(error, line.constData(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Tallywick",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#else
    std::fprintf(stderr, "Tallywick: 无法打开窗口：找不到可用的显示 (cannot open a window: %s)\n",
                 said.toUtf8().constData());
#endif
    std::_Exit(EXIT_FAILURE);
}

void checkPlatformPlugin() {
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    std::wstring plugin(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, plugin.data(), MAX_PATH);
    plugin.resize(length);
    plugin = plugin.substr(0, plugin.find_last_of(L'\\') + 1) + L"platforms\\qwindows.dll";
    // Loaded once here, it stays loaded for Qt, which then finds it ready.
    if (!LoadLibraryW(plugin.c_str()))
        reportStartupFailure(QStringLiteral("%1: Windows error %2")
                                 .arg(QString::fromStdWString(plugin))
                                 .arg(GetLastError()));
#endif
}
