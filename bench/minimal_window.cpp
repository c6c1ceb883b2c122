// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: a Qt Widgets program that shows one empty window
// of Tallywick's size, centred, with one Chinese label in the face Tallywick uses on Linux.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(468, 521);
    QFont font(QStringLiteral("AR PL UMing CN")); // named exactly: no search through a list
    font.setPixelSize(12);
    window.setFont(font);
    auto* label = new QLabel(QStringLiteral("算术练习"), &window);
    label->move(8, 8);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
