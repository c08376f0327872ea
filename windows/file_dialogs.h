// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileDialog>
#include <QString>

namespace catalog {

// A file dialog whose list shows every column whole: the toolkit's own dialog opens at a
// size where its size, type and date columns are cut ("174...tes"). Each column is as
// wide as its widest text, the list scrolling sideways where they do not fit. A desktop's
// own dialog, where one is used, is left as it is.
void ShowColumnsWhole(QFileDialog& dialog);

// The name of a CSV file to import, or an empty text when the user cancels.
QString AskForFileToOpen(QWidget* owner, const QString& caption, const QString& filters);

// The name to export into and, in chosen_filter, the filter picked (which names the form);
// an empty text when the user cancels.
QString AskForFileToSave(QWidget* owner, const QString& caption, const QString& proposed_name,
                         const QStringList& filters, QString& chosen_filter);

} // namespace catalog
