// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program tells the user as it starts: a Debian package it does better with that is
// missing, or why its window cannot open.

class QString;

// Says on standard error, in Chinese and in English, that a Debian package the program does
// better with is missing and what the pupil sees meanwhile:
//   Tallywick: <missingZh>，<meanwhileZh>请安装 Debian 软件包 <package>。
//   (<missingEn> missing: install the Debian package <package>)
// The program runs on without it.
void reportMissingPackage(const char* missingZh, const char* meanwhileZh, const char* missingEn,
                          const char* package);

// Tells the user, in Chinese, that the window could not open and why, then ends the program
// with a failure status. On Linux that is one line on standard error (no display, say); a
// Windows program has no console, so there it is a message box, and the same text goes to
// standard error too where that leads somewhere. The reason is the platform's own words.
[[noreturn]] void reportStartupFailure(const QString& reason);

// On Windows, Qt says in a message box of its own, in English, that it cannot load its
// platform plugin. Called before the application is made, this tries the plugin beside the
// program first and, if it cannot be loaded, reports that in Chinese instead. Elsewhere,
// and when a platform is chosen by QT_QPA_PLATFORM, it does nothing.
void checkPlatformPlugin();
