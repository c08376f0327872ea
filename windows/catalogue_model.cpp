// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_model.h"

#include "conversions/date_text.h"
#include "conversions/text_field.h"

#include <QBrush>
#include <QColor>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// A light red behind every cell of a damaged record.
const QColor DamagedBackground(255, 214, 214);

// QString::fromStdString reads UTF-8, so DecodeWindows1251 has to hand back UTF-8, not the stored
// code page.
QString FieldQString(std::string_view bytes) {
    return QString::fromStdString(DecodeWindows1251(bytes));
}

// The cast checks nothing: data, headerData and sort each turn away a section outside 0 to 4
// before they come here.
TCatalogueColumn ColumnAt(int section) {
    return static_cast<TCatalogueColumn>(section);
}

QString ColumnCaption(TCatalogueColumn column) {
    switch (column) {
    case TCatalogueColumn::Number:
        return u"№"_s;
    case TCatalogueColumn::Name:
        return u"Название программы"_s;
    case TCatalogueColumn::ReleaseDate:
        return u"Дата выпуска"_s;
    case TCatalogueColumn::Developer:
        return u"Разработчик"_s;
    case TCatalogueColumn::Memory:
        return u"Объем памяти (KB)"_s;
    }
    return {};
}

} // namespace

// Names each fault DamageOf finds, in the order of the checks below, with the stored value. A name
// count of 20 and a developer count of 16 give "Запись повреждена: длина названия 20 больше 15;
// длина разработчика 16 больше 15".
QString DamageText(TRecordView record) {
    const TRecordDamage damage = DamageOf(record);
    if (!damage.Any())
        return {};
    QStringList faults;
    if (damage.NameLength)
        faults.append(u"длина названия %1 больше 15"_s.arg(
            std::to_integer<int>(record[record_layout::NameOffset])));
    // 17 significant digits tell any two doubles apart, so a date a hair off a whole day does not
    // look like a whole one.
    if (damage.ReleaseDate)
        faults.append(u"дата выпуска %1 не является днём"_s.arg(ReleaseDateOf(record), 0, 'g', 17));
    if (damage.DeveloperLength)
        faults.append(u"длина разработчика %1 больше 15"_s.arg(
            std::to_integer<int>(record[record_layout::DeveloperOffset])));
    return u"Запись повреждена: "_s + faults.join(u"; "_s);
}

void TCatalogueModel::Load(const std::string& file_name) {
    beginResetModel();
    try {
        rows_.Load(file_name);
    } catch (...) {
        // rows_.Load may raise after it has freed or partly overwritten the old bytes, while the
        // old row list still stands. Clearing keeps the view from asking for records whose bytes
        // are gone, and the reset is closed before the error leaves so that the view is usable
        // again.
        rows_.Clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

void TCatalogueModel::Clear() {
    beginResetModel();
    rows_.Clear();
    endResetModel();
}

// A reset drops the view's selection and current row, so TCatalogueWindow::FilterChanged notes
// them as record numbers beforehand and puts them back after.
void TCatalogueModel::SetFilter(const QString& text) {
    beginResetModel();
    if (const auto bytes = EncodeWindows1251(text.toStdString()))
        rows_.SetFilter(*bytes);
    else
        rows_.FilterNothing();
    endResetModel();
}

int TCatalogueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.Rows().size());
}

int TCatalogueModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CatalogueColumnCount;
}

// number counts from 0 and is shown from 1: record 0 reads "1". It is the place in the file, not
// the row, so it stays with the record under any sort or filter.
QString TCatalogueModel::CellText(TRecordView record, std::int32_t number,
                                  TCatalogueColumn column) const {
    switch (column) {
    case TCatalogueColumn::Number:
        return QString::number(number + 1);
    case TCatalogueColumn::Name:
        return FieldQString(NameBytes(record));
    case TCatalogueColumn::ReleaseDate: {
        const double date = ReleaseDateOf(record);
        // A damaged date is caught before SplitReleaseDate and shown as its raw number.
        if (!IsWholeDayInRange(date))
            return u"не дата (%1)"_s.arg(date, 0, 'g', 17);
        return QString::fromStdString(DottedDateText(SplitReleaseDate(date)));
    }
    case TCatalogueColumn::Developer:
        return FieldQString(DeveloperBytes(record));
    case TCatalogueColumn::Memory:
        return QString::number(MemoryKBOf(record));
    }
    return {};
}

QVariant TCatalogueModel::data(const QModelIndex& index, int role) const {
    // RecordAt indexes the row list unchecked, so a stale row past its end must stop here.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= CatalogueColumnCount)
        return {};
    const std::int32_t number = RecordAt(index.row());
    const TRecordView record = rows_.Record(number);
    const TCatalogueColumn column = ColumnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(record, number, column);
    case Qt::AccessibleTextRole: {
        const QString damage = DamageText(record);
        const QString text = ColumnCaption(column) + u": "_s + CellText(record, number, column);
        return damage.isEmpty() ? text : text + u". "_s + damage;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString damage = DamageText(record);
        return damage.isEmpty() ? QVariant() : QVariant(damage);
    }
    case Qt::BackgroundRole:
        return DamageOf(record).Any() ? QVariant(QBrush(DamagedBackground)) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == TCatalogueColumn::Number || column == TCatalogueColumn::Memory)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TCatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= CatalogueColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return ColumnCaption(ColumnAt(section));
    return {};
}

void TCatalogueModel::sort(int column, Qt::SortOrder order) {
    // A view with no sort column passes -1; the order then stays as it was.
    if (column < 0 || column >= CatalogueColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (the selection) follow their records to their new rows.
    const QModelIndexList persistent = persistentIndexList();
    // The record numbers are taken before SortBy, while the old rows still match them; afterwards
    // RecordAt would name other records.
    std::vector<std::int32_t> records;
    records.reserve(static_cast<std::size_t>(persistent.size()));
    for (const QModelIndex& index : persistent)
        records.push_back(RecordAt(index.row()));
    rows_.SortBy(ColumnAt(column), order == Qt::DescendingOrder);
    if (!persistent.isEmpty()) {
        // Sized by all records, not by the rows shown, because it is indexed by record number.
        // Sorting adds and drops no row, so each persistent index finds its new one: record 7
        // moving from row 2 to row 5 gives row_of[7] = 5.
        std::vector<int> row_of(static_cast<std::size_t>(rows_.RecordCount()), -1);
        for (std::size_t row = 0; row < rows_.Rows().size(); ++row)
            row_of[static_cast<std::size_t>(rows_.Rows()[row])] = static_cast<int>(row);
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (qsizetype i = 0; i < persistent.size(); ++i)
            moved.append(
                index(row_of[static_cast<std::size_t>(records[static_cast<std::size_t>(i)])],
                      persistent[i].column()));
        // moved must pair with persistent entry for entry, and the swap has to come before
        // layoutChanged, when the view takes up its new layout.
        changePersistentIndexList(persistent, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace catalog
