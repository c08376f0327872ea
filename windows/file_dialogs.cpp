// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/file_dialogs.h"

#include <QHeaderView>
#include <QTreeView>

namespace catalog {

// Runs modal file dialogs for opening and saving and turns their outcome into one file name, empty
// on cancel. Both askers set up a local dialog and pass it to Ask, which widens the list's columns
// and then blocks until the user answers.
void ShowColumnsWhole(QFileDialog& dialog) {
    for (auto* view : dialog.findChildren<QTreeView*>()) {
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view->header()->setStretchLastSection(false);
    }
}

namespace {

QString Ask(QFileDialog& dialog) {
    ShowColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString AskForFileToOpen(QWidget* owner, const QString& caption, const QString& filters) {
    QFileDialog dialog(owner, caption, {}, filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

QString AskForFileToSave(QWidget* owner, const QString& caption, const QString& proposed_name,
                         const QStringList& filters, QString& chosen_filter) {
    QFileDialog dialog(owner, caption, proposed_name);
    dialog.setNameFilters(filters);
    // Comes after setNameFilters, since the filter to select must already be in the dialog's list.
    dialog.selectNameFilter(chosen_filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString name = Ask(dialog);
    // Read after a cancel too, so the caller's filter can change although the returned name is
    // empty.
    chosen_filter = dialog.selectedNameFilter();
    return name;
}

} // namespace catalog
