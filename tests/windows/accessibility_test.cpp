// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// What a screen reader is told: each window is a window by its title, and every
// control it can reach says what it is for.
#include "window_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// The controls under an accessible object that a screen reader names, each without a name.
void CollectUnnamed(QAccessibleInterface* parent, const QString& path, QStringList& unnamed) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // Table cells and headers are objects of their own, read through the table.
        if (child == nullptr || child->object() == nullptr)
            continue;
        const QString where = path + u'/' + child->object()->objectName();
        static const QList<QAccessible::Role> named{
            QAccessible::PushButton, QAccessible::EditableText, QAccessible::List,
            QAccessible::Table,      QAccessible::StaticText,   QAccessible::ProgressBar};
        if (named.contains(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(where);
        CollectUnnamed(child, where, unnamed);
    }
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;

  private slots:
    void init() {
        program_.emplace();
        WriteCatalogue({Product("P1", 1, 1, 2000, "Dev", 1)});
    }
    void cleanup() { program_.reset(); }

    void everyWindowIsAWindowAndEveryControlHasAName() {
        TCatalogueWindow& catalogue = program_->Windows->CatalogueWindow;
        catalogue.ShowCatalogue();
        Find<QLineEdit>(catalogue, u"Filter"_s).setText(u"P"_s); // shows its clear button
        QList<TFormWindow*> windows = AllWindows(*program_->Windows);
        windows.append(&catalogue);
        for (TFormWindow* window : windows) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(window);
            QVERIFY(reported != nullptr);
            QCOMPARE(reported->role(), QAccessible::Window);
            QCOMPARE(reported->text(QAccessible::Name), window->windowTitle());
            QStringList unnamed;
            CollectUnnamed(reported, window->objectName(), unnamed);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        }
    }

    // The count line is read as the count, not as a word standing for it.
    void theCatalogueCountIsReadAsShown() {
        program_->Windows->CatalogueWindow.ShowCatalogue();
        auto& status = Find<QLabel>(program_->Windows->CatalogueWindow, u"Status"_s);
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(&status);
        QCOMPARE(reported->text(QAccessible::Name), u"1 запись"_s);
    }
};

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
