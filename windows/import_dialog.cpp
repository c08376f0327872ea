// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/import_dialog.h"

#include "conversions/date_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "operations/file_error.h"
#include "operations/import_preview.h"
#include "operations/imports.h"
#include "windows/error_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Lets the user check how a CSV file will be read, then imports its rows into the catalogue.
// Settings detected from the file fill the boxes, and a change to one of them rereads the preview.
// The import has two stages: a worker thread reads the records while a timer on the window's
// thread polls it every 50 milliseconds, and the catalogue is written only after the thread has
// been joined without failure or cancellation. The worker touches no widgets; it leaves records,
// refused rows and any exception in members for FinishReading.
constexpr int PollMs = 50;

// The delimiters and encodings the reader knows, as the boxes offer them.
struct TDelimiterChoice {
    char Delimiter;
    const char16_t* Text;
};
constexpr TDelimiterChoice DelimiterChoices[] = {
    {',', u", (запятая)"}, {';', u"; (точка с запятой)"}, {'\t', u"Tab (табуляция)"}};
struct TEncodingChoice {
    TInputEncoding Encoding;
    const char16_t* Text;
};
// UTF-16 chosen is read as little-endian unless the file's byte-order mark says otherwise.
constexpr TEncodingChoice EncodingChoices[] = {{TInputEncoding::Utf8, u"UTF-8"},
                                               {TInputEncoding::Windows1251, u"Windows-1251"},
                                               {TInputEncoding::Utf16Le, u"UTF-16"}};

// Gives the position in the delimiter box, so ';' gives 1. A delimiter not in the table falls back
// to 0, the comma.
int DelimiterIndex(char delimiter) {
    for (int i = 0; i < static_cast<int>(std::size(DelimiterChoices)); ++i) {
        if (DelimiterChoices[i].Delimiter == delimiter)
            return i;
    }
    return 0;
}

// The box has a single UTF-16 entry, so big-endian is folded into little-endian before the search
// and both give 2. Without that, big-endian would fall through to 0 and show as UTF-8.
int EncodingIndex(TInputEncoding encoding) {
    if (encoding == TInputEncoding::Utf16Be)
        encoding = TInputEncoding::Utf16Le;
    for (int i = 0; i < static_cast<int>(std::size(EncodingChoices)); ++i) {
        if (EncodingChoices[i].Encoding == encoding)
            return i;
    }
    return 0;
}

// Column 0 is the line number in the file; columns 1 to 4 must keep the order of the cells
// RecordCells returns.
const QStringList PreviewCaptions{u"Строка"_s, u"Название программы"_s, u"Дата выпуска"_s,
                                  u"Разработчик"_s, u"Объем памяти (KB)"_s};

QStringList RecordCells(const TProductRecord& record) {
    return {QString::fromStdString(FieldText(record.Name)),
            QString::fromStdString(DottedDateText(SplitReleaseDate(record.ReleaseDate))),
            QString::fromStdString(FieldText(record.Developer)), QString::number(record.MemoryKB)};
}

// A read-only cell; numbers stand to the right, as in the catalogue's table.
QTableWidgetItem* Cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    // Setting the flags anew drops the editable flag a table item has by default.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Detection runs in the initializer list, outside RunHandler, so an exception from it goes to the
// code that constructs the dialog and not into an error box.
TImportDialog::TImportDialog(QWidget* parent, const QString& csv_file)
    : QDialog(parent), csv_file_(csv_file), found_(DetectCsvSettings(csv_file.toStdString())) {
    setObjectName(u"Import"_s);
    setWindowTitle(u"Импорт"_s);
    file_label_ = new QLabel(u"Файл: %1"_s.arg(csv_file), this);
    file_label_->setWordWrap(true);
    delimiter_box_ = new QComboBox(this);
    delimiter_box_->setObjectName(u"Delimiter"_s);
    for (const TDelimiterChoice& choice : DelimiterChoices)
        delimiter_box_->addItem(QString::fromUtf16(choice.Text));
    // The entries follow DelimiterChoices in order, so a box index is also a table index;
    // ChosenSettings relies on this. An undetected delimiter shows as the comma.
    delimiter_box_->setCurrentIndex(DelimiterIndex(found_.Delimiter.value_or(',')));
    encoding_box_ = new QComboBox(this);
    encoding_box_->setObjectName(u"Encoding"_s);
    for (const TEncodingChoice& choice : EncodingChoices)
        encoding_box_->addItem(QString::fromUtf16(choice.Text));
    encoding_box_->setCurrentIndex(EncodingIndex(found_.Encoding.value_or(TInputEncoding::Utf8)));
    header_box_ = new QCheckBox(u"Первая строка — названия столбцов"_s, this);
    header_box_->setObjectName(u"Header"_s);
    header_box_->setChecked(found_.Header);
    preview_table_ = new QTableWidget(0, static_cast<int>(PreviewCaptions.size()), this);
    preview_table_->setObjectName(u"Preview"_s);
    preview_table_->setAccessibleName(u"Первые строки файла"_s);
    preview_table_->setHorizontalHeaderLabels(PreviewCaptions);
    preview_table_->verticalHeader()->hide();
    preview_table_->horizontalHeader()->setStretchLastSection(true);
    preview_table_->setWordWrap(false);
    count_label_ = new QLabel(this);
    count_label_->setObjectName(u"RowCount"_s);
    problem_label_ = new QLabel(this);
    problem_label_->setObjectName(u"Problem"_s);
    problem_label_->setWordWrap(true);
    problem_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem_label_->setStyleSheet(u"color: #b00000"_s);
    append_choice_ = new QRadioButton(u"Добавить строки файла к каталогу"_s, this);
    append_choice_->setObjectName(u"Append"_s);
    append_choice_->setChecked(true);
    replace_choice_ = new QRadioButton(u"Заменить записи каталога строками файла"_s, this);
    replace_choice_->setObjectName(u"Replace"_s);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"Progress"_s);
    progress_->setAccessibleName(u"Прочитано"_s);
    // Progress is counted in thousandths of the file, which keeps large byte counts out of the
    // bar's int range.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    rejected_box_ = new QPlainTextEdit(this);
    rejected_box_->setObjectName(u"Rejected"_s);
    rejected_box_->setAccessibleName(u"Отвергнутые строки"_s);
    rejected_box_->setReadOnly(true);
    rejected_box_->setPlaceholderText(u"Здесь будут строки файла, которые нельзя прочитать"_s);
    import_button_ = new QPushButton(u"Импортировать"_s, this);
    import_button_->setObjectName(u"ImportButton"_s);
    import_button_->setDefault(true);
    cancel_button_ = new QPushButton(u"Отмена"_s, this);
    cancel_button_->setObjectName(u"Cancel"_s);

    auto* delimiter_label = new QLabel(u"Разделитель:"_s, this);
    delimiter_label->setBuddy(delimiter_box_);
    auto* encoding_label = new QLabel(u"Кодировка:"_s, this);
    encoding_label->setBuddy(encoding_box_);
    auto* settings = new QHBoxLayout;
    settings->addWidget(delimiter_label);
    settings->addWidget(delimiter_box_);
    settings->addSpacing(12);
    settings->addWidget(encoding_label);
    settings->addWidget(encoding_box_);
    settings->addSpacing(12);
    settings->addWidget(header_box_);
    settings->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(import_button_);
    buttons->addWidget(cancel_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_label_);
    layout->addLayout(settings);
    layout->addWidget(preview_table_, 2);
    layout->addWidget(count_label_);
    layout->addWidget(problem_label_);
    layout->addWidget(append_choice_);
    layout->addWidget(replace_choice_);
    layout->addWidget(progress_);
    layout->addWidget(rejected_box_, 1);
    layout->addLayout(buttons);
    resize(760, 560);

    // Called once the widgets it fills exist, and before the change signals are connected, so
    // setting the detected values above causes no extra rereads.
    ReadPreview();
    const auto reread = [this] { ReadPreview(); };
    connect(delimiter_box_, &QComboBox::currentIndexChanged, this, reread);
    connect(encoding_box_, &QComboBox::currentIndexChanged, this, reread);
    connect(header_box_, &QCheckBox::toggled, this, reread);
    connect(import_button_, &QPushButton::clicked, this, &TImportDialog::ImportRows);
    connect(cancel_button_, &QPushButton::clicked, this, &TImportDialog::CancelImport);
    // The timer is only prepared here; ImportRows starts it and FinishReading stops it.
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &TImportDialog::CheckReading);
}

TCsvSettings TImportDialog::ChosenSettings() const {
    TCsvSettings settings;
    // A combo box without a selection reports -1; max turns that into the first entry, so the
    // table is not indexed below its start.
    settings.Delimiter = DelimiterChoices[std::max(delimiter_box_->currentIndex(), 0)].Delimiter;
    const int encoding = std::max(encoding_box_->currentIndex(), 0);
    // An encoding not settled by the file's start is shown as UTF-8; left so, it is found
    // from the rest of the file.
    if (found_.Encoding || encoding != EncodingIndex(TInputEncoding::Utf8))
        settings.Encoding = EncodingChoices[encoding].Encoding;
    settings.Header = header_box_->isChecked();
    return settings;
}

// Refills the table from the start of the file under the chosen settings, then decides whether
// importing is allowed. It runs on the window's thread and reads at most PreviewRows rows.
void TImportDialog::ReadPreview() {
    RunHandler(this, [this] {
        const TImportPreview preview =
            PreviewImport(csv_file_.toStdString(), ChosenSettings(), PreviewRows);
        // Spans outlive a change of contents; one left from an earlier refused row would cover
        // columns 2 to 4 of a good row now in its place.
        preview_table_->clearSpans();
        preview_table_->setRowCount(static_cast<int>(preview.Rows.size()));
        int row = 0;
        for (const TImportedRow& read : preview.Rows) {
            preview_table_->setItem(row, 0, Cell(QString::number(read.Line), true));
            if (const auto* record = std::get_if<TProductRecord>(&read.Record)) {
                const QStringList cells = RecordCells(*record);
                // The four cells go to columns 1 to 4, and the last of them, the memory, is
                // aligned as a number.
                for (int column = 0; column < cells.size(); ++column)
                    preview_table_->setItem(row, column + 1,
                                            Cell(cells[column], column == cells.size() - 1));
            } else {
                // Rows kept by setRowCount keep their old items too, so the cells under the coming
                // span are blanked; leftover texts would otherwise count in the column widths.
                for (int column = 2; column < preview_table_->columnCount(); ++column)
                    preview_table_->setItem(row, column, Cell({}));
                QTableWidgetItem* why =
                    Cell(QString::fromStdString(std::get<std::string>(read.Record)));
                why->setForeground(QColor(0xb0, 0, 0));
                why->setToolTip(why->text());
                preview_table_->setItem(row, 1, why);
                preview_table_->setSpan(row, 1, 1, preview_table_->columnCount() - 1);
            }
            ++row;
        }
        preview_table_->resizeColumnsToContents();
        // A refused row's reason spans the record's columns; the last widens to hold it.
        const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
        // Runs after the columns are fitted to their contents, since it measures those widths. A
        // span of 1 marks a normal row, which needs no widening.
        for (int shown = 0; shown < preview_table_->rowCount(); ++shown) {
            if (preview_table_->columnSpan(shown, 1) == 1)
                continue;
            int spanned = 0;
            for (int column = 1; column < preview_table_->columnCount(); ++column)
                spanned += preview_table_->columnWidth(column);
            const int wanted = preview_table_->fontMetrics().horizontalAdvance(
                                   preview_table_->item(shown, 1)->text()) +
                               padding;
            const int last = preview_table_->columnCount() - 1;
            // Only the shortfall is added: with 300 pixels spanned, 420 wanted and a last column
            // of 80, that column becomes 200. Later rows measure the widened column, so it ends up
            // fitting the longest reason.
            if (wanted > spanned)
                preview_table_->setColumnWidth(last, preview_table_->columnWidth(last) + wanted -
                                                         spanned);
        }
        // An empty problem text is what marks the file as importable; the row count and the
        // problem label are shown in turn, never together.
        importable_ = preview.Problem.empty();
        count_label_->setText(importable_ ? u"Строк для импорта: %1"_s.arg(preview.RowCount)
                                          : QString());
        count_label_->setVisible(importable_);
        problem_label_->setText(QString::fromStdString(preview.Problem));
        problem_label_->setVisible(!importable_);
        import_button_->setEnabled(importable_);
    });
}

// The cancel button is left out on purpose of this list, as it must work during reading. Enabling
// does not override the preview: the import button also needs importable_.
void TImportDialog::EnableChoices(bool enabled) {
    for (QWidget* choice : std::initializer_list<QWidget*>{
             delimiter_box_, encoding_box_, header_box_, append_choice_, replace_choice_})
        choice->setEnabled(enabled);
    import_button_->setEnabled(enabled && importable_);
}

TImportDialog::~TImportDialog() {
    // The order matters: the flag asks the reader to stop early, then join waits for it. The
    // worker writes into this object's members, and destroying a joinable std::thread would
    // terminate the program.
    stop_ = true;
    if (reading_.joinable())
        reading_.join();
}

void TImportDialog::ImportRows() {
    // The thread stays joinable until FinishReading joins it, so a second import cannot start
    // while one is running or its result is still waiting.
    if (reading_.joinable() || !importable_)
        return;
    RunHandler(this, [this] {
        // Opened here, so that a file that cannot be read says so at once.
        reader_ = std::make_shared<TImportReader>(csv_file_.toStdString(), ChosenSettings());
        // The results of an earlier attempt are cleared before the thread starts, while no worker
        // exists, so no lock is needed here.
        rejected_.clear();
        rejected_box_->clear();
        records_.clear();
        failure_ = nullptr;
        stop_ = false;
        read_done_ = false;
        // Freezes the settings and the append or replace choice for the whole reading, so what is
        // written matches what was chosen at the start.
        EnableChoices(false);
        // The thread holds its own share of the reader, while the window's thread uses reader_ for
        // the progress.
        reading_ = std::thread([this, reader = reader_] {
            try {
                records_ = reader->ReadRecords(
                    [this, &reader](std::int64_t line, const std::string& message) {
                        // The callback runs on the worker thread, so the list of refused rows is
                        // guarded; the text box itself is filled later, on the window's thread.
                        const std::lock_guard lock(rejected_mutex_);
                        rejected_.append(QString::fromStdString(
                            RejectedRowMessage(reader->ShownName(), line, message)));
                    },
                    &stop_);
            } catch (...) {
                // An exception leaving a thread's function would terminate the program, so it is
                // kept here and rethrown in FinishReading.
                failure_ = std::current_exception();
            }
            // Set last, on success and failure alike, so that a poll that sees it finds records_
            // or failure_ already in place.
            read_done_ = true;
        });
        poll_.start();
    });
}

void TImportDialog::CancelImport() {
    // During reading this only asks the worker to stop; the dialog stays open until a later poll
    // finds the thread done. With no reading under way it closes at once.
    if (reading_.joinable()) {
        stop_ = true;
        return;
    }
    reject();
}

void TImportDialog::CheckReading() {
    // A total of zero is skipped, as it would be divided by. Multiplying before dividing keeps the
    // fraction: 250 of 2000 bytes gives 125 thousandths, where 250 / 2000 alone would give 0.
    if (const std::int64_t total = reader_->TotalBytes(); total > 0 && !read_done_)
        progress_->setValue(
            static_cast<int>(std::min<std::int64_t>(1000, reader_->ReadPosition() * 1000 / total)));
    if (read_done_)
        FinishReading();
}

void TImportDialog::FinishReading() {
    // Stopped before any error box can open: the box runs its own event loop, where another tick
    // would find read_done_ still set and join the thread a second time.
    poll_.stop();
    // Waits out the worker's last steps. Afterwards its results belong to this thread alone, and
    // ImportRows may start a new attempt.
    reading_.join();
    progress_->setValue(1000);
    EnableChoices(true);
    {
        const std::lock_guard lock(rejected_mutex_);
        rejected_box_->setPlainText(rejected_.join(u'\n'));
    }
    // "Отмена" pressed after the last row was read, before this turn came, still means
    // nothing is written.
    if (stop_ && !failure_) {
        records_.clear();
        // Throwing inside RunHandler is how the message gets into the error box; the dialog then
        // stays open for another try.
        RunHandler(this, [] {
            throw std::runtime_error("The import was cancelled: nothing was written");
        });
        return;
    }
    if (failure_) {
        // Rethrown to sort it by type: a cancellation gets its own text, a file error without a
        // line number gets advice added if refused rows are listed, and anything else reaches
        // RunHandler unchanged.
        const std::exception_ptr failure = failure_;
        failure_ = nullptr;
        RunHandler(this, [&] {
            try {
                std::rethrow_exception(failure);
            } catch (const EImportCancelled&) {
                throw std::runtime_error("The import was cancelled: nothing was written");
            } catch (const EFileError& error) {
                // The rows are listed in the dialog; the box says what that means.
                if (error.Line() != 0 || rejected_box_->toPlainText().isEmpty())
                    throw;
                throw std::runtime_error(std::string(error.what()) +
                                         ": nothing was written. Correct the rows listed in "
                                         "the file and import it again");
            }
        });
        return;
    }
    // The one place where the catalogue is changed. If Apply throws, neither the signal nor accept
    // is reached, so the dialog stays open with its choices enabled.
    RunHandler(this, [&] {
        TImportTarget target(CatalogueFileName);
        const TImportDone done = target.Apply(
            records_, replace_choice_->isChecked() ? TImportMode::Replace : TImportMode::Append);
        emit Imported(QString::fromStdString(ImportDoneMessage(CatalogueFileName, done)));
        accept();
    });
}

} // namespace catalog
