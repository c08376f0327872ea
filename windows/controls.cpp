// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QValidator>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Refuses edits that would make the text longer than the limit. Unlike the box's
// maximum length, which also cuts texts set by the program, a validator binds only
// what the user types.
class TTypingLimit : public QValidator {
  public:
    TTypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& text, int& /*position*/) const override {
        return text.size() <= limit_ ? Acceptable : Invalid;
    }

  private:
    int limit_;
};

} // namespace

QFont SmallBoxFont() {
    QFont font(u"Liberation Sans Narrow"_s);
    font.setPixelSize(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QPushButton* AddButton(QWidget* window, const QString& name, QRect geometry,
                       const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QLabel* AddLabel(QWidget* window, const QString& name, QPoint position, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->move(position);
    label->adjustSize();
    return label;
}

QLineEdit* AddEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                   int typing_limit, const QString& accessible_name) {
    auto* edit = new QLineEdit(text, window);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setAccessibleName(accessible_name);
    if (geometry.width() < SmallBoxWidth) {
        edit->setFont(SmallBoxFont());
        edit->setTextMargins(SmallBoxTextMargins);
        // A day or a month stands in the middle of its box rather than against its frame.
        edit->setAlignment(Qt::AlignCenter);
    }
    if (typing_limit != NoTypingLimit)
        edit->setMaxLength(typing_limit);
    ShowText(edit, text);
    return edit;
}

QLineEdit* AddResultEdit(QWidget* window, const QString& name, QRect geometry, const QString& text,
                         int typing_limit, const QString& accessible_name) {
    QLineEdit* edit = AddEdit(window, name, geometry, text, NoTypingLimit, accessible_name);
    if (typing_limit != NoTypingLimit)
        edit->setValidator(new TTypingLimit(typing_limit, edit));
    edit->setEnabled(false);
    // Greyed as the toolkit greys a disabled box, but with text a person can read: the
    // toolkit's disabled grey stands at about 1.6:1 against the box. A quarter of the
    // way from the text colour to the box's keeps it dark in a light theme and light in
    // a dark one.
    QPalette palette = edit->palette();
    const QColor ink = palette.color(QPalette::Active, QPalette::Text);
    const QColor box = palette.color(QPalette::Disabled, QPalette::Base);
    const auto quarter_way = [](int from, int to) { return from + (to - from) / 4; };
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor(quarter_way(ink.red(), box.red()),
                            quarter_way(ink.green(), box.green()),
                            quarter_way(ink.blue(), box.blue())));
    edit->setPalette(palette);
    return edit;
}

void ShowText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace catalog
