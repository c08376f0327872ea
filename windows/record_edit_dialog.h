// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "operations/catalogue_changes.h"
#include "storage/product_record.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace catalog {

// "Изменение": the add window's six boxes, with its typing limits, filled with one
// record's fields. OK hands the boxes the user changed to apply (a date as its three
// boxes together); an error that apply raises goes to the error box and the dialog
// stays open with its boxes as typed. Fields left as they were are kept as they are in
// the file, damaged or not.
class TRecordEditDialog : public QDialog {
    Q_OBJECT

  public:
    using TApply = std::function<void(const TRecordEdit& edit)>;

    TRecordEditDialog(QWidget* parent, TRecordView record, TApply apply);

    // The changes the boxes hold now.
    TRecordEdit Changes() const;

    void SaveEdit();

  private:
    QLineEdit* name_box_;
    QLineEdit* day_box_;
    QLineEdit* month_box_;
    QLineEdit* year_box_;
    QLineEdit* developer_box_;
    QLineEdit* memory_box_;
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
    // The boxes' texts as filled, to tell which ones the user changed.
    QStringList filled_;
    TApply apply_;
};

} // namespace catalog
