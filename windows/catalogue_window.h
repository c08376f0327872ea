// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/catalogue_export.h"
#include "windows/catalogue_model.h"
#include "windows/form_window.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <sys/types.h>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace catalog {

// "Каталог": every record of the catalogue in a table that can be filtered, sorted,
// edited, deleted from and taken back to the catalogue before the last change. It
// follows the file: whatever another window or program writes shows within a second.
// Its changes are made as the command-line tool makes them, whole or not at all, with
// the catalogue as it was kept as its backup.
class TCatalogueWindow : public TFormWindow {
    Q_OBJECT

  public:
    TCatalogueWindow();

    // Shows the window with the catalogue as it is now.
    void ShowCatalogue();
    // Reads the file again, keeping the selection and the scroll where their records
    // remain.
    void Reload();

    void EditCurrent();
    void DeleteSelected();
    void UndoLastChange();
    // Checks the file as catalog-tool's check does and says what it found; the damaged
    // records shown are selected.
    void CheckCatalogueFile();
    // Asks for a CSV file, then opens "Импорт" for it.
    void ImportFile();
    void StartImport(const QString& csv_file);
    // Asks for a file and a form, then exports into it.
    void ExportFile();
    void ExportTo(const QString& file_name, TExportForm form);
    void FocusFilter();
    // Down from the filter goes to the rows, the first of them chosen when none is.
    void FocusTable();

    const TCatalogueModel& Model() const { return model_; }
    QTableView& Table() const { return *table_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // What of the view's place is kept over a reload: records, not rows.
    struct TViewPlace {
        std::vector<std::int32_t> Selected;
        std::int32_t Current = -1;
        std::int32_t Top = -1;
    };
    TViewPlace RememberPlace() const;
    void RestorePlace(const TViewPlace& place);

    // The file's identity and size, to notice a change the watcher missed.
    struct TFileStamp {
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = -1;
        std::int64_t ModifiedNs = 0;
        friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
    };
    static TFileStamp StampNow();
    void NoticeFileChange();
    void WatchFile();

    void FilterChanged(const QString& text);
    void ShowStatus();
    // A change made through the window's own file object, then the table read again.
    template <typename Change> void MakeChange(Change&& change);

    TCatalogueModel model_;
    QLabel* filter_label_;
    QLineEdit* filter_box_;
    QTableView* table_;
    QPushButton* edit_button_;
    QPushButton* delete_button_;
    QPushButton* undo_button_;
    QPushButton* import_button_;
    QPushButton* export_button_;
    QPushButton* check_button_;
    QLabel* status_;

    QString load_error_;
    QString error_shown_;
    TFileStamp loaded_stamp_;
    QFileSystemWatcher watcher_;
    QTimer reload_soon_;
    QTimer check_timer_;
};

// "1 запись", "2 записи", "5 записей".
QString RecordCountText(std::int64_t count);

} // namespace catalog
