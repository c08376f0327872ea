// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "window_test_support.h"

#include "windows/application_title.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace catalog::testing {
namespace {

// Icons the expected boxes do not use appear by number, so an unexpected one still shows up
// readably in a failed comparison.
QString IconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::NoIcon:
        return u"no icon"_s;
    case QMessageBox::Critical:
        return u"stop"_s;
    default:
        return u"icon %1"_s.arg(static_cast<int>(icon));
    }
}

// Reads "OK" when that is the sole button; OK together with another gives the combined number.
QString ButtonsName(QMessageBox::StandardButtons buttons) {
    return buttons == QMessageBox::Ok ? u"OK"_s
                                      : u"buttons %1"_s.arg(static_cast<int>(buttons.toInt()));
}

// The offscreen platform cannot raise windows and says so each time; the windows raise
// every window they show, so the warning is dropped from the test output.
QtMessageHandler PreviousMessageHandler = nullptr;

// The whole text must match; any other message goes on to the handler that was in place before.
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == u"This plugin does not support raise()"_s)
        return;
    PreviousMessageHandler(type, context, text);
}

// Runs for each fixture but installs once. A second installation would get DropRaiseWarnings back
// as the previous handler, which would then call itself without end.
void InstallRaiseWarningFilter() {
    if (PreviousMessageHandler == nullptr)
        PreviousMessageHandler = qInstallMessageHandler(DropRaiseWarnings);
}

} // namespace

// The box and its owner are stored before OnShow runs, so the callback already finds them in Shown
// and LastOwner. Returning is what closes the box for the caller.
void TMessageRecorder::Show(QWidget* owner, const TMessageBox& box) {
    shown_.push_back(box);
    last_owner_ = owner;
    if (OnShow)
        OnShow();
}

QStringList TMessageRecorder::Shown() const {
    QStringList described;
    for (const TMessageBox& box : shown_)
        described.append(Describe(box));
    return described;
}

QString Describe(const TMessageBox& box) {
    return box.Caption + u" | "_s + box.Text + u" | "_s + IconName(box.Icon) + u" | "_s +
           ButtonsName(box.Buttons);
}

QString ErrorBoxSeen(const QString& text) {
    return Describe({text, ApplicationTitle(), QMessageBox::Critical, QMessageBox::Ok});
}

QString FileOpenedBoxSeen() {
    return Describe({u"Файл открыт"_s, u"Сообщение:"_s, QMessageBox::NoIcon, QMessageBox::Ok});
}

QString InvalidInputBoxSeen() {
    return Describe({u"Неверный ввод!"_s, u"Ошибка:"_s, QMessageBox::NoIcon, QMessageBox::Ok});
}

// Folder and Messages are declared before Windows and exist when this body starts, so the windows
// are made inside the temporary folder with the recorder already installed.
TProgramFixture::TProgramFixture() {
    InstallRaiseWarningFilter();
    InitializeApplicationTitle();
    Windows = std::make_unique<TProgramWindows>();
}

QList<TFormWindow*> AllWindows(TProgramWindows& windows) {
    return {&windows.MainMenu, &windows.AddWindow, &windows.ProductsWindow,
            &windows.SmallProgramsWindow, &windows.DeveloperWindow};
}

// The box numbers do not follow the order of the fields: month and year are Edit5 and Edit6,
// developer and memory Edit3 and Edit4.
void SetAddWindowTexts(TAddWindow& add, const TTypedProduct& product) {
    Edit(add, u"Edit1"_s).setText(product.Name);
    Edit(add, u"Edit2"_s).setText(product.Day);
    Edit(add, u"Edit5"_s).setText(product.Month);
    Edit(add, u"Edit6"_s).setText(product.Year);
    Edit(add, u"Edit3"_s).setText(product.Developer);
    Edit(add, u"Edit4"_s).setText(product.Memory);
}

void Click(QWidget& window, const QString& button) {
    QTest::mouseClick(&Find<QPushButton>(window, button), Qt::LeftButton);
}

void TypeText(QWidget& control, const QString& text) {
    // QTest::keyClicks takes Latin-1 only; other characters go as key events that
    // carry their text, as a keyboard layout would send them.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &control, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Text already in the box stays, so a caller that wants just the new text clears the box first.
void ClickAndType(QWidget& window, const QString& edit, const QString& text) {
    QLineEdit& box = Edit(window, edit);
    QTest::mouseClick(&box, Qt::LeftButton);
    TypeText(box, text);
}

// Activation is confirmed by the platform later, so the wait lets events run. The result is false
// when the time runs out.
bool ActivateWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Reads the model and not the painted list, so lines scrolled out of view are included, in row
// order.
QStringList ListLines(QWidget& window, const QString& list_box) {
    const QAbstractItemModel* model = Find<QListView>(window, list_box).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

int LineWidthNeeded(const QListView& list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // initFrom does not fill in the item's font, and the size hint measures the text with it.
    option.font = list.font();
    return QStyledItemDelegate().sizeHint(option, list.model()->index(row, 0)).width();
}

} // namespace catalog::testing
