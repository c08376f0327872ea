// A list box fed by a search: lines reach the box in one batch, and the box always
// ends as adding them one by one would have left it.
#include "list_box.h"

#include <QTest>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;

class TListBoxTest : public QObject {
    Q_OBJECT

  private:
    QWidget window_;
    TListBox* box_ = nullptr;

  private slots:
    void init() {
        box_ = new TListBox(&window_, u"ListBox1"_s, {0, 0, 100, 100}, 13, u"Lines"_s);
        box_->ReplaceLines({u"old 1"_s, u"old 2"_s});
    }
    void cleanup() { delete box_; }

    void linesReachTheBoxInFileOrderWhenTheSearchReturns() {
        {
            TListBoxLines lines(*box_);
            lines.Clear();
            lines.AddLine("first");
            lines.AddLine("второй");
            QCOMPARE(box_->Lines(), (QStringList{u"old 1"_s, u"old 2"_s}));
        }
        QCOMPARE(box_->Lines(), (QStringList{u"first"_s, u"второй"_s}));
    }

    void linesFoundBeforeAnErrorStay() {
        try {
            TListBoxLines lines(*box_);
            lines.Clear();
            lines.AddLine("found");
            throw std::runtime_error("read failed");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(box_->Lines(), QStringList{u"found"_s});
    }

    void withoutClearTheOldLinesStay() {
        {
            TListBoxLines lines(*box_);
            lines.AddLine("more");
        }
        QCOMPARE(box_->Lines(), (QStringList{u"old 1"_s, u"old 2"_s, u"more"_s}));
        {
            TListBoxLines untouched(*box_); // a search that failed before clearing
        }
        QCOMPARE(box_->Lines().size(), 3);
    }

    void theBoxIsUpToDateWhenInvalidInputIsReported() {
        QStringList shown_while_reported;
        TListBoxLines lines(*box_, [&] { shown_while_reported = box_->Lines(); });
        lines.Clear();
        lines.ReportInvalidInput();
        QCOMPARE(shown_while_reported, QStringList());
    }

    void everyLineHasTheItemHeight() {
        box_->ReplaceLines({u"a"_s, u"b"_s});
        QCOMPARE(box_->sizeHintForRow(0), 13);
        QCOMPARE(box_->visualRect(box_->model()->index(1, 0)).top(), 13);
    }
};

QTEST_MAIN(TListBoxTest)
#include "list_box_test.moc"
