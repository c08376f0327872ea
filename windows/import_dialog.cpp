// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/import_dialog.h"

#include "operations/imports.h"
#include "windows/error_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

constexpr int PollMs = 50;

} // namespace

TImportDialog::TImportDialog(QWidget* parent, const QString& csv_file)
    : QDialog(parent), csv_file_(csv_file) {
    setObjectName(u"Import"_s);
    setWindowTitle(u"Импорт"_s);
    file_label_ = new QLabel(u"Файл: %1"_s.arg(csv_file), this);
    append_choice_ = new QRadioButton(u"Добавить строки файла к каталогу"_s, this);
    append_choice_->setObjectName(u"Append"_s);
    append_choice_->setChecked(true);
    replace_choice_ = new QRadioButton(u"Заменить записи каталога строками файла"_s, this);
    replace_choice_->setObjectName(u"Replace"_s);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"Progress"_s);
    progress_->setAccessibleName(u"Прочитано"_s);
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(import_button_);
    buttons->addWidget(cancel_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_label_);
    layout->addWidget(append_choice_);
    layout->addWidget(replace_choice_);
    layout->addWidget(progress_);
    layout->addWidget(rejected_box_, 1);
    layout->addLayout(buttons);
    resize(520, 360);

    connect(import_button_, &QPushButton::clicked, this, &TImportDialog::ImportRows);
    connect(cancel_button_, &QPushButton::clicked, this, &TImportDialog::CancelImport);
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &TImportDialog::CheckReading);
}

TImportDialog::~TImportDialog() {
    stop_ = true;
    if (reading_.joinable())
        reading_.join();
}

void TImportDialog::ImportRows() {
    if (reading_.joinable())
        return;
    RunHandler(this, [this] {
        // Opened here, so that a file that cannot be read says so at once.
        reader_ = std::make_shared<TImportReader>(csv_file_.toStdString(), TCsvSettings{});
        rejected_.clear();
        rejected_box_->clear();
        records_.clear();
        failure_ = nullptr;
        stop_ = false;
        read_done_ = false;
        import_button_->setEnabled(false);
        append_choice_->setEnabled(false);
        replace_choice_->setEnabled(false);
        reading_ = std::thread([this, reader = reader_] {
            try {
                records_ = reader->ReadRecords(
                    [this, &reader](std::int64_t line, const std::string& message) {
                        const std::lock_guard lock(rejected_mutex_);
                        rejected_.append(QString::fromStdString(
                            RejectedRowMessage(reader->ShownName(), line, message)));
                    },
                    &stop_);
            } catch (...) {
                failure_ = std::current_exception();
            }
            read_done_ = true;
        });
        poll_.start();
    });
}

void TImportDialog::CancelImport() {
    if (reading_.joinable()) {
        stop_ = true;
        return;
    }
    reject();
}

void TImportDialog::CheckReading() {
    if (const std::int64_t total = reader_->TotalBytes(); total > 0 && !read_done_)
        progress_->setValue(
            static_cast<int>(std::min<std::int64_t>(1000, reader_->ReadPosition() * 1000 / total)));
    if (read_done_)
        FinishReading();
}

void TImportDialog::FinishReading() {
    poll_.stop();
    reading_.join();
    progress_->setValue(1000);
    import_button_->setEnabled(true);
    append_choice_->setEnabled(true);
    replace_choice_->setEnabled(true);
    {
        const std::lock_guard lock(rejected_mutex_);
        rejected_box_->setPlainText(rejected_.join(u'\n'));
    }
    if (failure_) {
        const std::exception_ptr failure = failure_;
        failure_ = nullptr;
        RunHandler(this, [&] {
            try {
                std::rethrow_exception(failure);
            } catch (const EImportCancelled&) {
                throw std::runtime_error("The import was cancelled: nothing was written");
            }
        });
        return;
    }
    RunHandler(this, [&] {
        TImportTarget target(CatalogueFileName);
        const TImportDone done = target.Apply(
            records_, replace_choice_->isChecked() ? TImportMode::Replace : TImportMode::Append);
        emit Imported(QString::fromStdString(ImportDoneMessage(CatalogueFileName, done)));
        accept();
    });
}

} // namespace catalog
