// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/list_box.h"

#include <QFontMetricsF>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <cmath>

namespace catalog {

// Gives every line the list box's item height and the width of the widest line. The
// view asks one line for the size of all, as they are uniform.
class TLineDelegate : public QStyledItemDelegate {
  public:
    TLineDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    // The row whose size every line takes, and the pixels to add to it.
    void SetWidestRow(qsizetype row, int extra_width) {
        widest_row_ = row;
        extra_width_ = extra_width;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QModelIndex widest =
            widest_row_ >= 0 ? index.siblingAtRow(static_cast<int>(widest_row_)) : index;
        const int width =
            QStyledItemDelegate::sizeHint(option, widest.isValid() ? widest : index).width();
        return {width + extra_width_, height_};
    }

  private:
    int height_;
    qsizetype widest_row_ = -1;
    int extra_width_ = 0;
};

TListBox::TListBox(QWidget* window, const QString& name, QRect geometry, int item_height,
                   const QString& accessible_name)
    : QListView(window), model_(new QStringListModel(this)),
      delegate_(new TLineDelegate(item_height, this)) {
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(accessible_name);
    // Without kerning the widest line is found quickly (see FindWidestLine).
    QFont unkerned = font();
    unkerned.setKerning(false);
    setFont(unkerned);
    setModel(model_);
    setItemDelegate(delegate_);
    // Every line has the same size, so the view never measures them one by one.
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QStringList TListBox::Lines() const {
    return model_->stringList();
}

void TListBox::ReplaceLines(const QStringList& lines) {
    const TWidestLine widest = FindWidestLine(lines, font());
    WidenLinesTo(widest, widest.Row >= 0 ? lines[widest.Row] : QString());
    model_->setStringList(lines);
}

void TListBox::AppendLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    TWidestLine widest = FindWidestLine(lines, font());
    if (widest_.Row < 0 || widest.Width > widest_.Width) {
        const QString& line = lines[widest.Row];
        widest.Row += model_->rowCount();
        WidenLinesTo(widest, line);
    }
    model_->setStringList(model_->stringList() + lines);
}

void TListBox::WidenLinesTo(TWidestLine widest, const QString& line) {
    widest_ = widest;
    if (widest.Row < 0) {
        delegate_->SetWidestRow(-1, 0);
        return;
    }
    // The widest line itself may show narrower than the width that bounds every line;
    // the difference is added, and one more pixel for rounding.
    const qreal shown = QFontMetricsF(font()).horizontalAdvance(line);
    delegate_->SetWidestRow(widest.Row, static_cast<int>(std::ceil(widest.Width - shown)) + 1);
}

TListBoxLines::TListBoxLines(TListBox& box, std::function<void()> report_invalid_input)
    : box_(box), report_invalid_input_(std::move(report_invalid_input)) {}

TListBoxLines::~TListBoxLines() {
    Flush();
}

void TListBoxLines::Clear() {
    pending_.clear();
    cleared_ = true;
}

void TListBoxLines::AddLine(const std::string& line) {
    pending_.append(QString::fromStdString(line));
}

void TListBoxLines::ReportInvalidInput() {
    // The message box lets the window repaint: show the list as it stands now.
    Flush();
    if (report_invalid_input_)
        report_invalid_input_();
}

void TListBoxLines::Flush() {
    if (cleared_)
        box_.ReplaceLines(pending_);
    else
        box_.AppendLines(pending_);
    pending_ = QStringList();
    cleared_ = false;
}

} // namespace catalog
