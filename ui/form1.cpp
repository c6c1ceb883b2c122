// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "command_button.h"
#include "crisp_text.h"
#include "error_message.h"
#include "pictures.h"
#include "results_log_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// Each control's place in the Tab order, kept on the control itself.
constexpr char TabIndex[] = "tabIndex";

template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry, int tabIndex) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setProperty(TabIndex, tabIndex);
    return widget;
}

void setTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     int tabIndex) {
    return place(new QGroupBox(caption, parent), name, geometry, tabIndex);
}

// A score value: bold, coloured, centred at the top of its frame.
QLabel* makeValueLabel(QWidget* frame, const char* name, QRect geometry, const QFont& font,
                       QColor colour, int tabIndex) {
    auto* label = place(new QLabel(frame), name, geometry, tabIndex);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

CommandButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                          int tabIndex) {
    return place(new CommandButton(caption, parent), name, geometry, tabIndex);
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                       int tabIndex) {
    auto* box = place(new QLineEdit(parent), name, geometry, tabIndex);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(std::numeric_limits<int>::max()); // Qt's default stops at 32767
    return box;
}

const QColor Orange(0xFF, 0x80, 0x00);
const QColor Green(0x00, 0xC0, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Purple(0xC0, 0x00, 0xC0);

} // namespace

Form1::Form1(tallywick::RandomSource& random, QWidget* parent)
    : QWidget(parent)
    , random_(random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallywick"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(468, 521);
    setFont(windowFont(9, QFont::Normal));

    createControls();
    errorMessage_ = new ErrorMessage(this, Picture1, frmtime);
    applyDeviceScale();
    applyTabOrder();
    connectEvents();
    Form_Load();
    cmdct->setFocus();
    centreOnScreen();
}

void Form1::createControls() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer); // stays close to real seconds over hours

    frmtime = makeFrame(this, "frmtime", QStringLiteral("用时"), {352, 120, 113, 57}, 13);
    lbltime = makeValueLabel(frmtime, "lbltime", {8, 16, 89, 33}, windowFont(15.75), Orange, 14);
    cmdclear = makeButton(this, "cmdclear", QStringLiteral("清空"), {368, 392, 81, 33}, 12);
    cmdexit = makeButton(this, "cmdexit", QStringLiteral("退出"), {368, 448, 81, 33}, 3);
    frmzql = makeFrame(this, "frmzql", QStringLiteral("正确率"), {352, 312, 113, 57}, 8);
    lblzql = makeValueLabel(frmzql, "lblzql", {8, 16, 97, 33}, windowFont(14.25), Green, 17);
    frmfalse = makeFrame(this, "frmfalse", QStringLiteral("答错题数"), {352, 248, 113, 57}, 7);
    lblfalse = makeValueLabel(frmfalse, "lblfalse", {8, 16, 89, 33}, windowFont(14.25), Red, 16);
    frmtrue = makeFrame(this, "frmtrue", QStringLiteral("答对题数"), {352, 184, 113, 57}, 6);
    lbltrue = makeValueLabel(frmtrue, "lbltrue", {8, 16, 89, 33}, windowFont(14.25), Blue, 15);

    frmct = makeFrame(this, "frmct", QStringLiteral("出题栏"), {8, 376, 329, 121}, 5);
    cmdtj = makeButton(frmct, "cmdtj", QStringLiteral("提交"), {200, 72, 81, 33}, 2);
    cmdct = makeButton(frmct, "cmdct", QStringLiteral("出题"), {32, 72, 73, 33}, 0);
    txtinput = makeTextBox(frmct, "txtinput", {184, 24, 105, 33}, windowFont(14.25), 1);
    txtinput->setToolTip(QStringLiteral("请输入您的答案："));
    txtinput->setAccessibleName(QStringLiteral("答案"));
    txtct = makeTextBox(frmct, "txtct", {8, 24, 137, 33}, windowFont(12), 9);
    txtct->setReadOnly(true);
    txtct->setAccessibleName(QStringLiteral("题目"));
    Label1 = place(new QLabel(QStringLiteral("="), frmct), "Label1", {144, 24, 33, 17}, 10);
    Label1->setFont(windowFont(18));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->lower(); // the question box covers the column where the two meet

    Picture1 = place(new ResultsLogView(this), "Picture1", {8, 120, 331, 249}, 4);
    Picture1->setFont(windowFont(12));
    setTextColour(Picture1, Purple);
    Picture1->setAccessibleName(QStringLiteral("答题记录"));

    // The banner keeps its natural size; its right edge lies outside the window. Its picture
    // follows the screen (applyDeviceScale).
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), pictures::BannerSize));
    Image1->setAccessibleName(QStringLiteral("Tallywick"));

    Label3 = place(new QLabel(QStringLiteral("制作者: Snowdrift Softworks 2009.10.20 "
                                             "邮箱: tallywick-support@example.org"),
                              this),
                   "Label3", {8, 504, 449, 17}, 11);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label3, Green);
}

// The window's face at a size, crisp for the screen the window is on.
QFont Form1::windowFont(double points, QFont::Weight weight) const {
    return crispFont(songFont(points, weight), deviceScale(*this));
}

// Tab moves through the controls that take the focus in the order of their tab indexes;
// Qt passes over a control while it is switched off.
void Form1::applyTabOrder() {
    QList<QWidget*> chain;
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->property(TabIndex).isValid() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget;
    std::sort(chain.begin(), chain.end(), [](QWidget* a, QWidget* b) {
        return a->property(TabIndex).toInt() < b->property(TabIndex).toInt();
    });
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
