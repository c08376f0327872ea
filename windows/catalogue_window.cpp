// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_window.h"

#include "operations/backup_restore.h"
#include "operations/catalogue_changes.h"
#include "operations/catalogue_check.h"
#include "operations/catalogue_reader.h"
#include "storage/catalogue_file.h"
#include "storage/in_out_error.h"
#include "windows/error_box.h"
#include "windows/file_dialogs.h"
#include "windows/import_dialog.h"
#include "windows/message_boxes.h"
#include "windows/record_edit_dialog.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Shows the catalogue in a table that can be filtered and sorted, and runs edits, deletions, undo,
// import, export and a check from it. Changes go to the file first and reach the table through
// Reload, which reads the whole file again. A file watcher and a one-second comparison of file
// stamps lead to the same Reload, so changes made elsewhere appear too. Because a reload or a new
// filter resets the model, the selection, current row and top row are noted beforehand as record
// numbers and then looked up again.
constexpr int FollowCheckMs = 1000;
// Several events of one change (a rename, then the folder) are read as one.
constexpr int ReloadDelayMs = 50;

// Resolved against the working folder at each call, so WatchFile notices when that folder has
// changed.
QString AbsoluteCatalogueName() {
    return QFileInfo(QString::fromUtf8(CatalogueFileName)).absoluteFilePath();
}

// The window owns the button; the row merely places it, and may still be without a parent when
// this is called. The object name is a fixed identifier, apart from the caption and the spoken
// name.
QPushButton* AddRowButton(QWidget* window, QHBoxLayout* row, const QString& name,
                          const QString& caption, const QString& accessible_name) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setAccessibleName(accessible_name);
    row->addWidget(button);
    return button;
}

// The widget owns the action and must also have it added, or the keys would do nothing. With
// Qt::WidgetShortcut they work while that widget has the focus, with Qt::WindowShortcut anywhere
// in its window.
QAction* AddShortcut(QWidget* widget, const QList<QKeySequence>& keys,
                     Qt::ShortcutContext context) {
    auto* action = new QAction(widget);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    widget->addAction(action);
    return action;
}

} // namespace

// Picks the Russian plural by the last digit, with 11 to 14 as exceptions: 1 and 21 take "запись",
// 3 and 22 take "записи", while 5, 11 and 112 take "записей".
QString RecordCountText(std::int64_t count) {
    const std::int64_t last_two = count % 100;
    const std::int64_t last = count % 10;
    const char16_t* word = u"записей";
    if (last == 1 && last_two != 11)
        word = u"запись";
    else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        word = u"записи";
    return QString::number(count) + u' ' + QString::fromUtf16(word);
}

// Builds and connects the widgets without reading the catalogue; the table stays empty until
// ShowCatalogue calls Reload.
TCatalogueWindow::TCatalogueWindow() : TFormWindow(u"Catalogue"_s, u"Каталог"_s) {
    SetOuterSize({720, 480});
    setMinimumSize(360, 200);

    filter_label_ = new QLabel(u"На&йти:"_s, this);
    filter_label_->setObjectName(u"FilterLabel"_s);
    filter_box_ = new QLineEdit(this);
    filter_box_->setObjectName(u"Filter"_s);
    filter_box_->setAccessibleName(u"Найти"_s);
    filter_box_->setAccessibleDescription(
        u"Показывает записи, в названии или разработчике которых есть этот текст"_s);
    filter_box_->setClearButtonEnabled(true);
    // The clear button is an icon alone: named, so a screen reader has something to say.
    for (auto* clear : filter_box_->findChildren<QToolButton*>())
        clear->setAccessibleName(u"Очистить"_s);
    // The "&" in the label makes Alt+Й its mnemonic, and the buddy is the widget that key moves
    // the focus to.
    filter_label_->setBuddy(filter_box_);

    table_ = new QTableView(this);
    table_->setObjectName(u"Table"_s);
    table_->setAccessibleName(u"Каталог"_s);
    // The model is set before sorting, selection or column widths are touched, since those act on
    // the model and its columns. It is a member of the window, and the view does not own it.
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    // Enabling sorting sorts at once by whatever the header's indicator holds, so the opening
    // order is then set outright: by number, ascending, which is the file's order.
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    // Every row as high as the font: the view then never measures a row's contents.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionsClickable(true);
    // Each column as wide as the widest text it can show, with room for the sort arrow,
    // so that no cell is cut: 15 of the widest letter for a text field, and the longest
    // day number a damaged date shows.
    const QFontMetrics metrics = table_->fontMetrics();
    const auto fit = [&metrics](const QString& widest) {
        constexpr int Padding = 28;
        return metrics.horizontalAdvance(widest) + Padding;
    };
    // Fifteen is the longest text a field can hold, and U+0429 is the wide letter Щ.
    const QString widest_field(15, QChar(0x0429));
    const QList<int> widths{fit(u"0000000"_s), fit(widest_field),
                            fit(u"не дата (-2.2250738585072014e-308)"_s), fit(widest_field)};
    // The last column stretches and so has no entry in widths; its caption's width is counted here
    // instead, together with the vertical scroll bar.
    int table_width = fit(u"Объем памяти (KB)"_s) + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < widths.size(); ++column) {
        table_->setColumnWidth(column, widths[column]);
        table_width += widths[column];
    }
    // Wide enough at first for every column to show whole, yet never wider than the
    // screen: at a large scale the columns then scroll rather than the window's edge
    // and title leaving the screen.
    constexpr int Margins = 32;
    // A table 650 wide needs 682 and opens at 720; one 900 wide opens at 932. boundedTo then caps
    // width and height separately at the screen's free area.
    QSize opening(std::max(720, table_width + Margins), 480);
    if (const QScreen* desktop = screen(); desktop != nullptr)
        opening = opening.boundedTo(desktop->availableGeometry().size());
    SetOuterSize(opening);

    // Made without a parent: adding it to the window's layout further down hands over its
    // ownership.
    auto* buttons = new QHBoxLayout;
    edit_button_ = AddRowButton(this, buttons, u"Edit"_s, u"Изменить…"_s, u"Изменить запись"_s);
    delete_button_ = AddRowButton(this, buttons, u"Delete"_s, u"Удалить"_s, u"Удалить записи"_s);
    undo_button_ = AddRowButton(this, buttons, u"Undo"_s, u"Отменить изменение"_s,
                                u"Отменить последнее изменение"_s);
    buttons->addStretch();
    import_button_ = AddRowButton(this, buttons, u"Import"_s, u"Импорт…"_s, u"Импорт из CSV"_s);
    export_button_ = AddRowButton(this, buttons, u"Export"_s, u"Экспорт…"_s, u"Экспорт в CSV"_s);
    check_button_ = AddRowButton(this, buttons, u"Check"_s, u"Проверить"_s, u"Проверить файл"_s);

    status_ = new QLabel(this);
    status_->setObjectName(u"Status"_s);
    // Its name is the count it shows, which is what a screen reader should say.
    status_->setAccessibleDescription(u"Состояние"_s);

    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(filter_label_);
    filter_row->addWidget(filter_box_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter_row);
    // The stretch of 1 gives the table the extra height when the window grows; the other rows keep
    // theirs.
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    setTabOrder(filter_box_, table_);
    setTabOrder(table_, edit_button_);
    setTabOrder(edit_button_, delete_button_);
    setTabOrder(delete_button_, undo_button_);

    connect(filter_box_, &QLineEdit::textChanged, this, &TCatalogueWindow::FilterChanged);
    // The signal's index is dropped: the double click has already made that row the current one,
    // which is what EditCurrent reads.
    connect(table_, &QTableView::doubleClicked, this, &TCatalogueWindow::EditCurrent);
    connect(edit_button_, &QPushButton::clicked, this, &TCatalogueWindow::EditCurrent);
    connect(delete_button_, &QPushButton::clicked, this, &TCatalogueWindow::DeleteSelected);
    connect(undo_button_, &QPushButton::clicked, this, &TCatalogueWindow::UndoLastChange);
    connect(import_button_, &QPushButton::clicked, this, &TCatalogueWindow::ImportFile);
    connect(export_button_, &QPushButton::clicked, this, &TCatalogueWindow::ExportFile);
    connect(check_button_, &QPushButton::clicked, this, &TCatalogueWindow::CheckCatalogueFile);
    // Bound to the table alone, as Delete is below, so that Enter and Delete pressed in the filter
    // box do not open or delete a record.
    connect(AddShortcut(table_, {Qt::Key_Return, Qt::Key_Enter}, Qt::WidgetShortcut),
            &QAction::triggered, this, &TCatalogueWindow::EditCurrent);
    connect(AddShortcut(table_, {QKeySequence::Delete}, Qt::WidgetShortcut), &QAction::triggered,
            this, &TCatalogueWindow::DeleteSelected);
    connect(AddShortcut(this, {QKeySequence::Find}, Qt::WindowShortcut), &QAction::triggered, this,
            &TCatalogueWindow::FocusFilter);
    connect(AddShortcut(this, {QKeySequence::Undo}, Qt::WindowShortcut), &QAction::triggered, this,
            &TCatalogueWindow::UndoLastChange);
    // The keys the main window gives these commands work here too.
    connect(AddShortcut(this, {QKeySequence::Open}, Qt::WindowShortcut), &QAction::triggered, this,
            &TCatalogueWindow::ImportFile);
    connect(AddShortcut(this, {QKeySequence(u"Ctrl+E"_s)}, Qt::WindowShortcut), &QAction::triggered,
            this, &TCatalogueWindow::ExportFile);
    connect(AddShortcut(this, {QKeySequence(u"Ctrl+K"_s)}, Qt::WindowShortcut), &QAction::triggered,
            this, &TCatalogueWindow::CheckCatalogueFile);
    // Lets the user type a filter and step straight down into the rows it left.
    connect(AddShortcut(filter_box_, {Qt::Key_Down, Qt::Key_PageDown}, Qt::WidgetShortcut),
            &QAction::triggered, this, &TCatalogueWindow::FocusTable);

    // Each watcher event starts the timer anew, so a burst is read once, after it ends: events at
    // 0, 20 and 40 ms give a single Reload at about 90 ms.
    reload_soon_.setSingleShot(true);
    reload_soon_.setInterval(ReloadDelayMs);
    connect(&reload_soon_, &QTimer::timeout, this, &TCatalogueWindow::Reload);
    // Just the interval is set here; showEvent starts this timer and hideEvent stops it.
    check_timer_.setInterval(FollowCheckMs);
    connect(&check_timer_, &QTimer::timeout, this, &TCatalogueWindow::NoticeFileChange);
    // QTimer::start has several overloads; qOverload<>() picks the one with no argument, which
    // keeps the interval set above.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &reload_soon_,
            qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &reload_soon_,
            qOverload<>(&QTimer::start));
}

// The window is shown before the file is read because Reload opens its error box just when the
// window is visible.
void TCatalogueWindow::ShowCatalogue() {
    ShowWindow();
    Reload();
}

void TCatalogueWindow::showEvent(QShowEvent* event) {
    check_timer_.start();
    TFormWindow::showEvent(event);
}

// Stops the polling alone. The watcher stays connected, so a hidden window can still reload,
// though without an error box.
void TCatalogueWindow::hideEvent(QHideEvent* event) {
    check_timer_.stop();
    TFormWindow::hideEvent(event);
}

// What tells one state of the file from another. The inode catches a new file renamed into place
// even when its size and time match the old one's. When stat fails the default stamp is returned,
// and ShowStatus takes a negative Size to mean there is no file.
TCatalogueWindow::TFileStamp TCatalogueWindow::StampNow() {
    struct stat info {};
    if (::stat(CatalogueFileName, &info) != 0)
        return {};
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005. The seconds are
    // widened to 64 bits before the multiplication, which would overflow 32.
    return {info.st_dev, info.st_ino, info.st_size,
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Catches changes for which the watcher sent no event. Any difference counts, the file's appearing
// or vanishing included.
void TCatalogueWindow::NoticeFileChange() {
    if (StampNow() != loaded_stamp_)
        Reload();
}

void TCatalogueWindow::WatchFile() {
    const QString file = AbsoluteCatalogueName();
    const QString folder = QFileInfo(file).absolutePath();
    // A change put in place by rename is a new file: the old one's watch went with it.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    // A missing file cannot be watched; the watch on its folder reports when it is created.
    if (QFileInfo::exists(file))
        watcher_.addPath(file);
    if (!watcher_.directories().contains(folder)) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        watcher_.addPath(folder);
    }
}

// The one path by which the table takes in the file, whether the cause is a change made here, a
// watcher event or a differing stamp. A failed read leaves the table empty and its reason in
// load_error_.
void TCatalogueWindow::Reload() {
    // This read covers whatever event was waiting, so the delayed one is called off.
    reload_soon_.stop();
    // Has to come before the load, whose model reset drops the selection and the scroll position.
    const TViewPlace place = RememberPlace();
    // The stamp first: a change made while the file is read is noticed next time.
    loaded_stamp_ = StampNow();
    load_error_.clear();
    try {
        model_.Load(CatalogueFileName);
    } catch (const EInOutError& error) {
        // A missing file is no fault but a catalogue not begun yet; ShowStatus says so in words.
        if (error.Code() != io_code::FileNotFound)
            load_error_ = ErrorBoxText(QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        load_error_ = ErrorBoxText(QString::fromUtf8(error.what()));
    }
    // Runs after a failed read too, so that a repaired or newly created file is noticed.
    WatchFile();
    RestorePlace(place);
    ShowStatus();
    // A fault is shown once, not at every check while it lasts.
    if (!load_error_.isEmpty() && load_error_ != error_shown_ && isVisible()) {
        // Noted before the box opens, so a Reload that runs while the box is up does not open a
        // second one for the same fault. A fault met while the window is hidden is not noted, and
        // is shown by a later Reload once the window is visible.
        error_shown_ = load_error_;
        ShowErrorBox(this, load_error_);
    } else if (load_error_.isEmpty()) {
        // A good read forgets the fault, so the same one is shown again if it returns.
        error_shown_.clear();
    }
}

// The first case that holds wins: a failed read, a missing file, no filter, a filter. With a
// filter that leaves 3 of 120 records it reads "показано 3 из 120". It replaces whatever text
// stood there, so a message of one's own must be set after it.
void TCatalogueWindow::ShowStatus() {
    const auto shown = static_cast<std::int64_t>(model_.Rows().Rows().size());
    const std::int64_t records = model_.Rows().RecordCount();
    QString text;
    if (!load_error_.isEmpty())
        text = u"Каталог не прочитан: "_s + load_error_;
    else if (loaded_stamp_.Size < 0)
        text = u"Каталога %1 ещё нет: он появится с первой добавленной записью"_s.arg(
            QString::fromUtf8(CatalogueFileName));
    else if (filter_box_->text().isEmpty())
        text = RecordCountText(records);
    else
        text = u"показано %1 из %2"_s.arg(shown).arg(records);
    status_->setText(text);
}

// A selected record that the new text hides loses its selection, and clearing the filter does not
// bring it back, because the place is noted afresh at each change.
void TCatalogueWindow::FilterChanged(const QString& text) {
    const TViewPlace place = RememberPlace();
    model_.SetFilter(text);
    RestorePlace(place);
    ShowStatus();
}

void TCatalogueWindow::FocusFilter() {
    filter_box_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    filter_box_->selectAll();
}

void TCatalogueWindow::FocusTable() {
    table_->setFocus(Qt::TabFocusReason);
    // An existing selection is left alone. With no current row, row() is -1 and max turns that
    // into row 0; the row count is checked first so that row 0 exists.
    if (!table_->selectionModel()->hasSelection() && model_.rowCount() > 0)
        table_->selectRow(std::max(table_->currentIndex().row(), 0));
}

// Notes records rather than rows, since rows change with filter and order. A number is a place in
// the file: after a deletion it finds whichever record has moved there.
TCatalogueWindow::TViewPlace TCatalogueWindow::RememberPlace() const {
    TViewPlace place;
    const QItemSelectionModel* selection = table_->selectionModel();
    for (const QModelIndex& row : selection->selectedRows())
        place.Selected.push_back(model_.RecordAt(row.row()));
    if (const QModelIndex current = selection->currentIndex(); current.isValid())
        place.Current = model_.RecordAt(current.row());
    if (const QModelIndex top = table_->indexAt({0, 0}); top.isValid())
        place.Top = model_.RecordAt(top.row());
    return place;
}

// Finds the noted records in the present rows and marks them again. Those now filtered out or past
// the file's end are passed over.
void TCatalogueWindow::RestorePlace(const TViewPlace& place) {
    if (place.Selected.empty() && place.Current < 0 && place.Top < 0)
        return;
    const std::vector<std::int32_t>& rows = model_.Rows().Rows();
    // The inverse of the row list: rows {4, 0, 2} of five records give {1, -1, 2, -1, 0}, with -1
    // for a record not shown.
    std::vector<int> row_of(static_cast<std::size_t>(model_.Rows().RecordCount()), -1);
    for (std::size_t row = 0; row < rows.size(); ++row)
        row_of[static_cast<std::size_t>(rows[row])] = static_cast<int>(row);
    const auto row_of_record = [&](std::int32_t record) {
        // The file may have shrunk since the place was noted, so a number past the end counts as
        // not shown.
        return record >= 0 && static_cast<std::size_t>(record) < row_of.size()
                   ? row_of[static_cast<std::size_t>(record)]
                   : -1;
    };
    std::vector<int> selected_rows;
    for (const std::int32_t record : place.Selected)
        if (const int row = row_of_record(record); row >= 0)
            selected_rows.push_back(row);
    // The grouping below finds neighbours just in ascending rows, and the selected records need
    // not come in that order.
    std::sort(selected_rows.begin(), selected_rows.end());
    QItemSelection selection;
    const int last_column = CatalogueColumnCount - 1;
    // Joins neighbouring rows into one range each, so that a large selection stays a short list:
    // rows 2, 3, 4 and 8 become 2 to 4 and 8 to 8.
    for (std::size_t i = 0; i < selected_rows.size();) {
        std::size_t end = i + 1;
        while (end < selected_rows.size() && selected_rows[end] == selected_rows[end - 1] + 1)
            ++end;
        selection.select(model_.index(selected_rows[i], 0),
                         model_.index(selected_rows[end - 1], last_column));
        i = end;
    }
    QItemSelectionModel* model = table_->selectionModel();
    // NoUpdate moves the current row without touching the selection, which the next call replaces
    // as a whole.
    if (const int row = row_of_record(place.Current); row >= 0)
        model->setCurrentIndex(model_.index(row, 0), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // Scrolling comes last, since setting the current row may itself scroll the view.
    if (const int row = row_of_record(place.Top); row >= 0)
        table_->scrollTo(model_.index(row, 0), QAbstractItemView::PositionAtTop);
}

// Opens the catalogue for one change and runs it under RunHandler. The file object ends with the
// lambda, before Reload opens the file again, and Reload stands outside the handler so that the
// table is read anew whenever RunHandler returns, not just after a change that worked.
template <typename Change> void TCatalogueWindow::MakeChange(Change&& change) {
    RunHandler(this, [&] {
        TCatalogueFile file;
        file.Bind(CatalogueFileName);
        file.OpenExisting();
        change(file);
    });
    Reload();
}

void TCatalogueWindow::EditCurrent() {
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    // The record number is fixed now and copied into the callback, so sorting or filtering while
    // the dialog is open cannot turn the edit to another record.
    const std::int32_t record = model_.RecordAt(current.row());
    auto* dialog = new TRecordEditDialog(this, model_.Rows().Record(record),
                                         [this, record](const TRecordEdit& edit) {
                                             TCatalogueFile file;
                                             file.Bind(CatalogueFileName);
                                             file.OpenExisting();
                                             // EditRecord counts records from 1, the table from 0:
                                             // record 4 here is number 5 there.
                                             EditRecord(file, record + 1, edit);
                                         });
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed. The
    // table is read again only if it was accepted.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &TCatalogueWindow::Reload);
    dialog->open();
}

void TCatalogueWindow::DeleteSelected() {
    std::vector<std::int64_t> numbers;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        numbers.push_back(model_.RecordAt(row.row()) + 1);
    // Tabbing into the table marks a row without selecting it: Delete means that row.
    if (const QModelIndex current = table_->currentIndex(); numbers.empty() && current.isValid())
        numbers.push_back(model_.RecordAt(current.row()) + 1);
    if (numbers.empty())
        return;
    // The selection may come in any order, and the table may be sorted by another column; ranges
    // can be built just from ascending numbers.
    std::sort(numbers.begin(), numbers.end());
    std::vector<TRecordRange> ranges;
    // A number that follows the last range's end extends it, any other starts a new one: 3, 4, 5,
    // 9 become {3, 5} and {9, 9}.
    for (const std::int64_t number : numbers) {
        if (!ranges.empty() && ranges.back().Last + 1 == number)
            ranges.back().Last = number;
        else
            ranges.push_back({number, number});
    }
    // A single record is named by its number ("Удалить запись 7?"), several by their count
    // ("Удалить 3 записи?").
    const auto count = static_cast<std::int64_t>(numbers.size());
    const QString question = count == 1 ? u"Удалить запись %1?"_s.arg(numbers.front())
                                        : u"Удалить %1?"_s.arg(RecordCountText(count));
    if (!AskMessageBox(this, TMessageBox{.Text = question,
                                         .Caption = u"Удаление"_s,
                                         .Icon = QMessageBox::Question,
                                         .Buttons = QMessageBox::Yes | QMessageBox::No}))
        return;
    // Cleared first, or Reload would select by number the records that have moved into the deleted
    // ones' places. The current row is not cleared, so the marker stays at the same place in the
    // file.
    table_->clearSelection();
    MakeChange([&](TCatalogueFile& file) { DeleteRecords(file, ranges); });
}

// Asks no question first, unlike deletion; RestoreBackup works on the opened catalogue and the
// table is then read again.
void TCatalogueWindow::UndoLastChange() {
    MakeChange([](TCatalogueFile& file) { RestoreBackup(file); });
}

void TCatalogueWindow::CheckCatalogueFile() {
    // The damaged records listed in the box; the others are counted and selected.
    constexpr std::size_t ListedDamaged = 20;
    RunHandler(this, [this] {
        // The check reads the file itself through its own reader, not the bytes the table holds.
        TCatalogueReader reader(CatalogueFileName);
        std::vector<std::int32_t> damaged;
        QStringList lines;
        const TCheckResult result = CheckCatalogue(reader, [&](const TDamagedRecord& record) {
            // The check numbers records from 1, while RestorePlace takes them from 0.
            damaged.push_back(static_cast<std::int32_t>(record.Number - 1));
            if (damaged.size() <= ListedDamaged)
                lines.append(QString::fromStdString(DamagedRecordMessage(record)));
        });
        // With 25 damaged records the box lists 20 and then "…"; with exactly 20 no ellipsis is
        // added.
        if (damaged.size() > ListedDamaged)
            lines.append(u"…"_s);
        for (const std::string& line : CheckSummaryLines(result))
            lines.append(QString::fromStdString(line));
        if (const auto warning = UnfinishedChangeWarning(CatalogueFileName))
            lines.append(QString::fromStdString(*warning));
        // The table is brought up to the file before the damaged records are looked up in it by
        // number. This and the selection precede the box, so the rows are already marked when it
        // opens.
        Reload();
        // front() needs at least one entry. With none, the user's own selection is left as Reload
        // restored it.
        if (!damaged.empty())
            RestorePlace({.Selected = damaged, .Current = damaged.front(), .Top = damaged.front()});
        ShowMessageBox(this, TMessageBox{.Text = lines.join(u'\n'),
                                         .Caption = u"Проверка"_s,
                                         .Icon = result.Sound() ? QMessageBox::Information
                                                                : QMessageBox::Warning,
                                         .Buttons = QMessageBox::Ok});
    });
}

void TCatalogueWindow::ImportFile() {
    const QString csv_file =
        AskForFileToOpen(this, u"Импорт"_s, u"CSV (*.csv *.txt);;Все файлы (*)"_s);
    // An empty name means that no file was chosen.
    if (!csv_file.isEmpty())
        StartImport(csv_file);
}

void TCatalogueWindow::StartImport(const QString& csv_file) {
    auto* dialog = new TImportDialog(this, csv_file);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TImportDialog::Imported, this, [this](const QString& message) {
        // Reload writes the record count into the status line, so the import's message has to be
        // set after it.
        Reload();
        status_->setText(message);
    });
    dialog->open();
}

void TCatalogueWindow::ExportFile() {
    // The filter chosen is the form; a spreadsheet's is the first, and so the default.
    const QStringList forms{u"Для электронной таблицы (*.csv)"_s, u"CSV в UTF-8 (*.csv)"_s,
                            u"JSON lines (*.jsonl)"_s};
    QString chosen = forms[0];
    const QString file_name = AskForFileToSave(this, u"Экспорт"_s, u"baza.csv"_s, forms, chosen);
    if (file_name.isEmpty())
        return;
    // indexOf gives -1 for a filter not in the list; max turns that into 0, the spreadsheet form.
    ExportTo(file_name, static_cast<TExportForm>(std::max<qsizetype>(forms.indexOf(chosen), 0)));
}

void TCatalogueWindow::ExportTo(const QString& file_name, TExportForm form) {
    // The status line is set after ExportCatalogueInto returns, so a failed export does not claim
    // success. The export's warnings do not undo it: the file is already in place when they are
    // shown.
    RunHandler(this, [&] {
        const std::vector<std::string> warnings =
            ExportCatalogueInto(file_name.toStdString(), form);
        status_->setText(u"Экспортировано в %1"_s.arg(file_name));
        // Leaves just the lambda, with no box when there is nothing to warn of.
        if (warnings.empty())
            return;
        QStringList lines;
        for (const std::string& warning : warnings)
            lines.append(QString::fromStdString(warning));
        ShowMessageBox(this, TMessageBox{.Text = lines.join(u'\n'),
                                         .Caption = u"Экспорт"_s,
                                         .Icon = QMessageBox::Warning,
                                         .Buttons = QMessageBox::Ok});
    });
}

} // namespace catalog
