// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

namespace {

// A window of ours is a plain widget, which the toolkit reports to screen readers as a
// filler inside nothing; reported as a window, its title is read when it comes forward.
QAccessibleInterface* FormWindowAccessible(const QString& /*class_name*/, QObject* object) {
    auto* window = qobject_cast<TFormWindow*>(object);
    if (window == nullptr || !window->isWindow())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

QFont SharedWindowFont() {
    if (QFontDatabase::hasFamily(u"MS Sans Serif"_s))
        return QFont(u"MS Sans Serif"_s, 8);
    QFont font(u"DejaVu Sans Condensed"_s);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

TFormWindow::TFormWindow(const QString& object_name, const QString& caption)
    : QWidget(nullptr, Qt::Window) {
    static const bool reported_as_windows = [] {
        QAccessible::installFactory(&FormWindowAccessible);
        return true;
    }();
    Q_UNUSED(reported_as_windows);
    setObjectName(object_name);
    setWindowTitle(caption);
    setFont(SharedWindowFont());
    // The button face behind every control, as on the desktop the layouts come from.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TFormWindow::SetFixedClientSize(QSize size) {
    outer_size_.reset();
    if (menu_bar_ != nullptr)
        menu_bar_height_ = menu_bar_->heightForWidth(size.width());
    setFixedSize(size + QSize(0, menu_bar_height_));
    if (menu_bar_ != nullptr) {
        menu_bar_->setGeometry(0, 0, size.width(), menu_bar_height_);
        client_area_->setGeometry(0, menu_bar_height_, size.width(), size.height());
    }
}

QWidget* TFormWindow::AddMenuBarAbove(QMenuBar* menu_bar) {
    menu_bar->setParent(this);
    // A widget given a parent is hidden until shown; it then shows with the window.
    menu_bar->show();
    menu_bar_ = menu_bar;
    client_area_ = new QWidget(this);
    client_area_->setObjectName(u"ClientArea"_s);
    return client_area_;
}

QSize TFormWindow::size() const {
    return QWidget::size() - QSize(0, menu_bar_height_);
}

void TFormWindow::SetOuterSize(QSize size) {
    outer_size_ = size;
    fitted_frame_ = TypicalFrameSize;
    resize(size - TypicalFrameSize);
}

QSize TFormWindow::OuterSize() const {
    return outer_size_ ? *outer_size_ : QWidget::size() + TypicalFrameSize;
}

void TFormWindow::ShowWindow() {
    if (!placed_) {
        CentreOnDesktop();
        placed_ = true;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    FitClientToOuterSize();
}

bool TFormWindow::event(QEvent* event) {
    // A window manager reports the frame only after the window is mapped, usually
    // followed by a move; the client area is then made to fit the outer size.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        FitClientToOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QSize TFormWindow::ReportedFrameSize() const {
    return frameGeometry().size() - geometry().size();
}

void TFormWindow::FitClientToOuterSize() {
    if (!outer_size_ || !isVisible())
        return;
    const QSize frame = ReportedFrameSize();
    // Without a reported frame the typical one stays assumed. A frame fitted once is
    // not fitted again, so a size the user chose afterwards is kept.
    if (frame.isEmpty() || frame == fitted_frame_)
        return;
    fitted_frame_ = frame;
    resize(*outer_size_ - frame);
}

void TFormWindow::CentreOnDesktop() {
    const QScreen* desktop = screen();
    if (desktop == nullptr)
        return;
    const QSize outer = OuterSize();
    const QPoint centre = desktop->availableGeometry().center();
    move(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
}

} // namespace catalog
