// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace catalog {

// The controls of the windows stand at fixed client coordinates and carry fixed object
// names (Button1, Edit3, ...), by which tools and tests find them.

QPushButton* AddButton(QWidget* window, const QString& name, QRect geometry,
                       const QString& caption);

// A label keeps its position and takes the width its text needs in the window's font.
QLabel* AddLabel(QWidget* window, const QString& name, QPoint position, const QString& text);

// The boxes narrower than this hold a day, a month or a year: at most four digits.
inline constexpr int SmallBoxWidth = 30;

// The face of the small boxes, narrower than the windows' own: four digits in 10-pixel
// Liberation Sans Narrow take 18 pixels, which the narrowest box (20 pixels) has inside
// its frame.
QFont SmallBoxFont();

// A box keeps 2 pixels between its frame and its text on either side, and one more
// after the text for the cursor. The small boxes give that room to the text: four
// digits then start right inside the frame, and the cursor after them may stand on it.
inline constexpr QMargins SmallBoxTextMargins{-2, 0, -3, 0};

// No typing limit beyond the box's own.
inline constexpr int NoTypingLimit = 0;

// An edit box; typing_limit is the most characters the user can type (and paste).
// The accessible name tells a screen reader what the box holds. A box narrower than
// SmallBoxWidth takes the small boxes' face and margins, its text centred.
QLineEdit* AddEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                   int typing_limit, const QString& accessible_name);

// A box that only shows results: greyed and without input, its text dark enough to
// read. Its limit would bind only typing, never the texts the program puts into it,
// which are always shown whole.
QLineEdit* AddResultEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                         int typing_limit, const QString& accessible_name);

// Puts a text into a box so that it shows from its beginning.
void ShowText(QLineEdit* edit, const QString& text);

// Tab moves through the controls in this order.
void SetTabOrder(std::initializer_list<QWidget*> controls);

} // namespace catalog
