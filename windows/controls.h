#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace catalog {

// The controls of the windows stand at fixed client coordinates and carry the
// system's names (Button1, Edit3, ...) as object names.

QPushButton* AddButton(QWidget* window, const QString& name, QRect geometry,
                       const QString& caption);

// A label keeps its position and takes the width its text needs in the window's font.
QLabel* AddLabel(QWidget* window, const QString& name, QPoint position, const QString& text);

// No typing limit beyond the box's own.
inline constexpr int NoTypingLimit = 0;

// An edit box; typing_limit is the most characters the user can type (and paste).
// The accessible name tells a screen reader what the box holds.
QLineEdit* AddEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                   int typing_limit, const QString& accessible_name);

// A box that only shows results: greyed and without input. Its limit would bind only
// typing, never the texts the program puts into it, which are always shown whole.
QLineEdit* AddResultEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                         int typing_limit, const QString& accessible_name);

// Puts a text into a box so that it shows from its beginning.
void ShowText(QLineEdit* edit, const QString& text);

// Tab moves through the controls in this order.
void SetTabOrder(std::initializer_list<QWidget*> controls);

} // namespace catalog
