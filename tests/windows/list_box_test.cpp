// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// A list box fed by a search: lines reach the box in one batch, and the box always
// ends as adding them one by one would have left it; every line can be scrolled into
// sight whole.
#include "window_test_support.h"
#include "windows/list_box.h"

#include <QScrollBar>
#include <QTest>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// A list box is tested alone in a bare parent widget, starting each time from two old lines. The
// earlier tests fill it through TListBoxLines, which gathers the changes and delivers them when it
// is destroyed, so the inner scopes and the try block set the moment of delivery. The later ones
// call ReplaceLines and AppendLines directly and compare row rectangles and the scroll bar's range
// with the width or height a line needs.
const QString Wide = u"Абвгдежзийклмно - Щщщщщщщщщщщщщщщ - 31.12.2005 - -2147483648"_s;
// A soft hyphen has an advance of its own but shows as nothing inside a line.
const QString SoftHyphens(100, QChar(0x00AD));

} // namespace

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
    // Deleting the box also takes it off window_'s list of children, so the parent, which outlives
    // every test, does not delete it again.
    void cleanup() { delete box_; }

    void linesReachTheBoxInFileOrderWhenTheSearchReturns() {
        {
            TListBoxLines lines(*box_);
            lines.Clear();
            lines.AddLine("first");
            lines.AddLine("второй");
            // Nothing has been delivered yet, not even the Clear.
            QCOMPARE(box_->Lines(), (QStringList{u"old 1"_s, u"old 2"_s}));
        }
        QCOMPARE(box_->Lines(), (QStringList{u"first"_s, u"второй"_s}));
    }

    void linesFoundBeforeAnErrorStay() {
        try {
            // Declared inside the try block, so that unwinding destroys it, and delivers "found",
            // before the handler runs.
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
        // The callback reads the box while the gathering object is still alive, so the pending
        // Clear has to be delivered before the report, not at destruction.
        TListBoxLines lines(*box_, [&] { shown_while_reported = box_->Lines(); });
        lines.Clear();
        lines.ReportInvalidInput();
        QCOMPARE(shown_while_reported, QStringList());
    }

    // The lines reach the box in batches: the first replaces, the others append.
    void everyLineCanBeScrolledIntoSightWhole_data() {
        QTest::addColumn<QList<QStringList>>("batches");
        QTest::newRow("widest first") << QList<QStringList>{{Wide, u"a"_s, u"b"_s}};
        QTest::newRow("widest last") << QList<QStringList>{{u"a"_s, u"b"_s, Wide}};
        QTest::newRow("widest appended") << QList<QStringList>{{u"a"_s}, {u"b"_s, Wide}};
        // Neither a narrower batch nor an empty one may shrink the width that the first line
        // needs.
        QTest::newRow("narrower appended") << QList<QStringList>{{Wide}, {u"a"_s}, {}};
        // Each append is wider than what came before, so the scrolling width has to grow twice.
        QTest::newRow("more appended than replaced")
            << QList<QStringList>{{u"a"_s}, {Wide.left(30)}, {Wide}};
        QTest::newRow("a line that shows narrower than its characters add up to")
            << QList<QStringList>{{Wide.left(40), SoftHyphens}};
    }

    void everyLineCanBeScrolledIntoSightWhole() {
        QFETCH(QList<QStringList>, batches);
        box_->ReplaceLines(batches.front());
        for (const QStringList& batch : batches.mid(1))
            box_->AppendLines(batch);

        QScrollBar& bar = *box_->horizontalScrollBar();
        for (int row = 0; row < box_->model()->rowCount(); ++row) {
            const QModelIndex line = box_->model()->index(row, 0);
            const int needed = LineWidthNeeded(*box_, row);
            bar.setValue(bar.minimum());
            QVERIFY(box_->visualRect(line).left() >= 0);
            QVERIFY2(box_->visualRect(line).width() >= needed, qPrintable(line.data().toString()));
            bar.setValue(bar.maximum());
            // The end is worked out from the needed width, not from the rectangle's right edge,
            // which may lie beyond the text.
            QVERIFY(box_->visualRect(line).left() + needed <= box_->viewport()->width());
        }
    }

    void aNarrowerListTakesTheSidewaysScrollingBack() {
        box_->ReplaceLines({Wide});
        box_->visualRect(box_->model()->index(0, 0)); // lays the lines out
        // Without a range to begin with, the final comparison with 0 would prove nothing.
        QVERIFY(box_->horizontalScrollBar()->maximum() > 0);

        box_->ReplaceLines({u"a"_s});
        box_->visualRect(box_->model()->index(0, 0));
        QCOMPARE(box_->horizontalScrollBar()->maximum(), 0);
    }

    void everyLineHasTheItemHeight() {
        box_->ReplaceLines({u"a"_s, u"b"_s});
        QCOMPARE(box_->sizeHintForRow(0), 13);
        // Row 0 takes up 0 to 12, so row 1 starts at 13 only if there is no gap between lines.
        QCOMPARE(box_->visualRect(box_->model()->index(1, 0)).top(), 13);
    }
};

QTEST_MAIN(TListBoxTest)
#include "list_box_test.moc"
