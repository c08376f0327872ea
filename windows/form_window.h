// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QSize>
#include <QWidget>
#include <optional>

class QMenuBar;

namespace catalog {

// The frame assumed around a window's client area where the platform reports none
// (no window manager, or the offscreen platform without margins): the borders and
// caption of a sizeable window on the desktop the layouts were made for.
inline constexpr QSize TypicalFrameSize{8, 27};

// The font the five windows share: "MS Sans Serif" 8 pt where the machine has it,
// otherwise DejaVu Sans Condensed at 11 pixels, whose text widths match the layouts.
QFont SharedWindowFont();

// What the five windows have in common: caption, font, fixed positions, sizes,
// centring on the desktop, and showing as an ordinary modeless window. Closing a
// window hides it; it is never destroyed before the program ends.
class TFormWindow : public QWidget {
    Q_OBJECT

  public:
    // Makes the window visible and brings it to the front (it just comes to the front
    // when already visible).
    void ShowWindow();

    // The size the layout gives the window including its frame (and its menu bar).
    QSize OuterSize() const;

    // The client area's size, as the layouts give it: on a window with a menu bar, the
    // area below the bar, which on the desktop the layouts come from belongs to the
    // frame. Without a menu bar, the widget's size.
    QSize size() const;

  protected:
    explicit TFormWindow(const QString& object_name, const QString& caption);

    // A client area of this size that the user cannot resize, below the menu bar when
    // the window has one (added, with its menus, first).
    void SetFixedClientSize(QSize size);
    // Puts a menu bar above the client area, which keeps its size. Returns the client
    // area, where the window's controls go, at their layout's coordinates.
    QWidget* AddMenuBarAbove(QMenuBar* menu_bar);
    // An outer size, frame included, that the user can change afterwards.
    void SetOuterSize(QSize size);

    bool event(QEvent* event) override;

  private:
    QSize ReportedFrameSize() const;
    void FitClientToOuterSize();
    void CentreOnDesktop();

    std::optional<QSize> outer_size_;
    QMenuBar* menu_bar_ = nullptr;
    QWidget* client_area_ = nullptr;
    int menu_bar_height_ = 0;
    QSize fitted_frame_ = TypicalFrameSize;
    bool placed_ = false;
};

} // namespace catalog
