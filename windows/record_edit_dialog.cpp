// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/record_edit_dialog.h"

#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "windows/controls.h"
#include "windows/error_box.h"
#include "windows/field_labels.h"
#include "windows/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Fills an edit dialog from one record and reports back just what the user altered. The
// constructor decodes the record into filled_, puts those texts into the boxes and does not keep
// the record view. On OK, SaveEdit calls Changes, which compares the boxes with their filled_
// entries, and passes the result to apply_. The dialog is accepted once apply_ returns normally;
// Cancel rejects it without calling apply_.
QString FieldQString(std::string_view bytes) {
    return QString::fromStdString(DecodeWindows1251(bytes));
}

// No value means the field is kept, while an emptied box yields an empty string, which is still a
// change. Text altered and then typed back to what it was counts as unchanged.
std::optional<std::string> IfChanged(const QLineEdit* box, const QString& filled) {
    if (box->text() == filled)
        return std::nullopt;
    return box->text().toStdString();
}

} // namespace

TRecordEditDialog::TRecordEditDialog(QWidget* parent, TRecordView record, TApply apply)
    : QDialog(parent), apply_(std::move(apply)) {
    setObjectName(u"RecordEdit"_s);
    setWindowTitle(u"Изменение"_s);
    setFont(SharedWindowFont());
    // The add window's client area: its outer size less the frame.
    setFixedSize(QSize(343, 233) - TypicalFrameSize);

    const TFieldLabels labels = AddFieldLabels(this, 24);
    name_box_ = AddEdit(this, u"Edit1"_s, {145, 25, 180, 21}, {}, 15, u"Название программы"_s);
    day_box_ = AddEdit(this, u"Edit2"_s, {145, 57, 24, 21}, {}, 2, u"Дата выпуска: день"_s);
    month_box_ = AddEdit(this, u"Edit5"_s, {171, 57, 24, 21}, {}, 2, u"Дата выпуска: месяц"_s);
    year_box_ = AddEdit(this, u"Edit6"_s, {198, 57, 23, 21}, {}, 4, u"Дата выпуска: год"_s);
    developer_box_ =
        AddEdit(this, u"Edit3"_s, {145, 89, 180, 21}, {}, NoTypingLimit, u"Разработчик"_s);
    memory_box_ =
        AddEdit(this, u"Edit4"_s, {145, 121, 180, 21}, {}, NoTypingLimit, u"Объем памяти (KB)"_s);
    ok_button_ = AddButton(this, u"Button1"_s, {83, 161, 75, 25}, u"OK"_s);
    cancel_button_ = AddButton(this, u"Button2"_s, {183, 161, 75, 25}, u"Отмена"_s);
    ok_button_->setDefault(true);
    SetTabOrder({name_box_, day_box_, month_box_, year_box_, developer_box_, memory_box_,
                 ok_button_, cancel_button_});
    labels.Name->setBuddy(name_box_);
    labels.ReleaseDate->setBuddy(day_box_);
    labels.Developer->setBuddy(developer_box_);
    labels.Memory->setBuddy(memory_box_);

    // A damaged date leaves the date boxes empty, to be typed anew or left as it is.
    const double date = ReleaseDateOf(record);
    // SplitReleaseDate is called just for a date that passes the range check; otherwise default
    // parts stand in, and the lambda below turns them into empty texts instead of numbers.
    const TDateParts parts = IsWholeDayInRange(date) ? SplitReleaseDate(date) : TDateParts{};
    const auto part = [&](std::uint16_t value) {
        return IsWholeDayInRange(date) ? QString::number(value) : QString();
    };
    // The order matters: Changes reads these entries by index, 0 name, 1 day, 2 month, 3 year, 4
    // developer, 5 memory, and the boxes list below has to match it.
    filled_ = {FieldQString(NameBytes(record)),
               part(parts.Day),
               part(parts.Month),
               part(parts.Year),
               FieldQString(DeveloperBytes(record)),
               QString::number(MemoryKBOf(record))};
    const QList<QLineEdit*> boxes{name_box_, day_box_,       month_box_,
                                  year_box_, developer_box_, memory_box_};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        ShowText(boxes[i], filled_[i]);
    name_box_->setFocus();

    connect(ok_button_, &QPushButton::clicked, this, &TRecordEditDialog::SaveEdit);
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
}

TRecordEdit TRecordEditDialog::Changes() const {
    TRecordEdit edit;
    edit.Name = IfChanged(name_box_, filled_[0]);
    // A date is replaced as a whole: with 5, 3 and 1999 filled in, changing the day to 6 sends 6,
    // 3 and 1999, not the day alone.
    if (day_box_->text() != filled_[1] || month_box_->text() != filled_[2] ||
        year_box_->text() != filled_[3]) {
        edit.Day = day_box_->text().toStdString();
        edit.Month = month_box_->text().toStdString();
        edit.Year = year_box_->text().toStdString();
    }
    edit.Developer = IfChanged(developer_box_, filled_[4]);
    edit.Memory = IfChanged(memory_box_, filled_[5]);
    return edit;
}

void TRecordEditDialog::SaveEdit() {
    bool applied = false;
    RunHandler(this, [&] {
        apply_(Changes());
        // Reached only if apply_ did not throw, so after an error applied stays false and the
        // dialog is not accepted.
        applied = true;
    });
    if (applied)
        accept();
}

} // namespace catalog
