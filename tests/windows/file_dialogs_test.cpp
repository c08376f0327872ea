// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The import's and export's file dialog shows each column of its list whole, even where
// the toolkit brings back columns the user once made narrow.
#include "windows/file_dialogs.h"

#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;

class TFileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The dialog keeps its state in the user's settings: not this user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void everyColumnIsAsWideAsItsText() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& name : {u"products.csv"_s, u"Каталог программ на 2005 год.csv"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(174, 'x'));
        }
        // A state saved by an earlier run whose columns the user made narrow.
        {
            QStandardItemModel columns(0, 4);
            QHeaderView narrow(Qt::Horizontal);
            narrow.setModel(&columns);
            narrow.setSectionResizeMode(QHeaderView::Interactive);
            for (int column = 0; column < 4; ++column)
                narrow.resizeSection(column, 12);
            QSettings settings(QSettings::UserScope, u"QtProject"_s);
            settings.setValue(u"FileDialog/treeViewHeader"_s, narrow.saveState());
        }
        QFileDialog dialog(nullptr, u"Импорт"_s, folder.path(), u"CSV (*.csv)"_s);
        dialog.setViewMode(QFileDialog::Detail);
        ShowColumnsWhole(dialog);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(view != nullptr);
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QHeaderView* header = view->header();
        QCoreApplication::processEvents();
        // The tree view keeps its size hint protected; the item view's is public.
        const QAbstractItemView* items = view;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            QTRY_VERIFY2(header->sectionSize(column) >= items->sizeHintForColumn(column),
                         qPrintable(u"column %1: %2 < %3"_s.arg(column)
                                        .arg(header->sectionSize(column))
                                        .arg(items->sizeHintForColumn(column))));
        }
    }
};

QTEST_MAIN(TFileDialogsTest)
#include "file_dialogs_test.moc"
