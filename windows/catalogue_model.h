// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/catalogue_rows.h"

#include <QAbstractTableModel>
#include <QString>

namespace catalog {

// The catalogue as a table: one row per record shown, its cells made only when the
// view asks for them. A damaged record is shown as it is, marked by its background and
// told in its tooltip and its cells' accessible texts.
class TCatalogueModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reads the file anew (see TCatalogueRows::Load); on failure the table is emptied
    // and the error raised.
    void Load(const std::string& file_name);
    void Clear();

    // Keeps the rows whose name or developer holds the text, case ignored.
    void SetFilter(const QString& text);

    const TCatalogueRows& Rows() const { return rows_; }
    // The record (from 0) shown in a row.
    std::int32_t RecordAt(int row) const { return rows_.Rows()[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    QString CellText(TRecordView record, std::int32_t number, TCatalogueColumn column) const;

    TCatalogueRows rows_;
};

// What is wrong with a damaged record, in words; empty for a sound one.
QString DamageText(TRecordView record);

} // namespace catalog
