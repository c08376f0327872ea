// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "formats/csv_reader.h"
#include "storage/product_record.h"

#include <QDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace catalog {

class TImportReader;

// "Импорт": brings a CSV file's rows into the catalogue, all or none, appended or in
// place of the catalogue's records. First it shows the file as it will be read: the
// delimiter and the encoding found (the user may change either, and whether the first
// line is a header), the first rows as records or the reasons they are refused, and
// how many rows there are; a file that cannot be imported is said so, and
// "Импортировать" is then disabled. The file is read in a thread of its own while a
// progress bar shows how far it has come; "Отмена" stops it with nothing written.
// Rejected rows are listed with their lines, in a box the user can copy from, and
// nothing is written.
class TImportDialog : public QDialog {
    Q_OBJECT

  public:
    TImportDialog(QWidget* parent, const QString& csv_file);
    ~TImportDialog() override;
    TImportDialog(const TImportDialog&) = delete;
    TImportDialog& operator=(const TImportDialog&) = delete;

    void ImportRows();
    void CancelImport();

    // The first rows shown.
    static constexpr std::size_t PreviewRows = 5;

    // Whether the reading thread has ended and its outcome been taken.
    bool Idle() const { return !reading_.joinable(); }

  signals:
    // The catalogue was changed: the caller reads it again.
    void Imported(const QString& message);

  private:
    // The settings chosen in the boxes; an encoding left as found stays to be found
    // from all of the file, as the tool finds it.
    TCsvSettings ChosenSettings() const;
    // Reads the file's start again with the chosen settings and shows it.
    void ReadPreview();
    void EnableChoices(bool enabled);
    void CheckReading();
    void FinishReading();

    QString csv_file_;
    TCsvSettings found_;
    bool importable_ = false;
    QLabel* file_label_;
    QComboBox* delimiter_box_;
    QComboBox* encoding_box_;
    QCheckBox* header_box_;
    QTableWidget* preview_table_;
    QLabel* count_label_;
    QLabel* problem_label_;
    QRadioButton* append_choice_;
    QRadioButton* replace_choice_;
    QProgressBar* progress_;
    QPlainTextEdit* rejected_box_;
    QPushButton* import_button_;
    QPushButton* cancel_button_;

    QTimer poll_;
    std::thread reading_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> read_done_ = false;
    std::shared_ptr<TImportReader> reader_;
    std::mutex rejected_mutex_;
    QStringList rejected_;
    // Written by the reading thread before it sets read_done_.
    std::vector<TProductRecord> records_;
    std::exception_ptr failure_;
};

} // namespace catalog
