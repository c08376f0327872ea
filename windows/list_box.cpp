#include "list_box.h"

#include <QStringListModel>
#include <QStyledItemDelegate>

namespace catalog {
namespace {

// Gives every line the list box's item height.
class TFixedHeightDelegate : public QStyledItemDelegate {
  public:
    TFixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

} // namespace

TListBox::TListBox(QWidget* window, const QString& name, QRect geometry, int item_height,
                   const QString& accessible_name)
    : QListView(window), model_(new QStringListModel(this)) {
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(accessible_name);
    setModel(model_);
    setItemDelegate(new TFixedHeightDelegate(item_height, this));
    // Every line has the same height, so the view never measures them one by one.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QStringList TListBox::Lines() const {
    return model_->stringList();
}

void TListBox::ReplaceLines(const QStringList& lines) {
    model_->setStringList(lines);
}

void TListBox::AppendLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    model_->setStringList(model_->stringList() + lines);
}

TListBoxLines::TListBoxLines(TListBox& box, std::function<void()> report_invalid_input)
    : box_(box), report_invalid_input_(std::move(report_invalid_input)) {}

TListBoxLines::~TListBoxLines() {
    Flush();
}

void TListBoxLines::Clear() {
    pending_.clear();
    cleared_ = true;
}

void TListBoxLines::AddLine(const std::string& line) {
    pending_.append(QString::fromStdString(line));
}

void TListBoxLines::ReportInvalidInput() {
    // The message box lets the window repaint: show the list as it stands now.
    Flush();
    if (report_invalid_input_)
        report_invalid_input_();
}

void TListBoxLines::Flush() {
    if (cleared_)
        box_.ReplaceLines(pending_);
    else
        box_.AppendLines(pending_);
    pending_ = QStringList();
    cleared_ = false;
}

} // namespace catalog
