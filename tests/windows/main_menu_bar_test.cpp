// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The main menu's menu bar: above the buttons' area, which keeps its size; its items,
// their shortcuts, the catalogue window it opens and the about box.
#include "window_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Checks the main menu's bar on a live set of program windows: where it stands, the texts and
// shortcuts of its items, and two commands judged by their effects. Qt Test calls init before and
// cleanup after each test slot, so no window or message passes from one test to the next. Menus,
// buttons and actions are reached by object name through Find, and message boxes are read back
// from the fixture's recorder.
class TMainMenuBarTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TMainMenu& Menu() { return program_->Windows->MainMenu; }

    // The argument is the menu's object name, not the title on the bar. Separators are left out,
    // so the lists compared here say nothing of how items are grouped. PortableText spells a
    // shortcut the same on each platform, as in "Ctrl+L".
    QStringList Items(const QString& menu) {
        QStringList items;
        for (QAction* action : Find<QMenu>(Menu(), menu).actions())
            if (!action->isSeparator())
                items.append(action->text() + u" ["_s +
                             action->shortcut().toString(QKeySequence::PortableText) + u']');
        return items;
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void theBarStandsAboveTheButtonsArea() {
        Menu().ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&Menu()));
        const QMenuBar& bar = Menu().MenuBar();
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.geometry().top(), 0);
        QVERIFY(bar.height() >= bar.fontMetrics().height());
        QWidget& button = Find<QWidget>(Menu(), u"Button1"_s);
        QCOMPARE(button.mapTo(&Menu(), QPoint(0, 0)), QPoint(6, bar.height() + 5));
        // The qualified call takes in the bar as well: with a bar 20 pixels high the window is 159
        // x 179.
        QCOMPARE(Menu().QWidget::size(), QSize(159, 159 + bar.height()));
        QVERIFY(bar.focusPolicy() == Qt::NoFocus);
    }

    void theMenusAndTheirShortcuts() {
        QCOMPARE(Items(u"CatalogueMenu"_s),
                 (QStringList{u"Все продукты… [Ctrl+L]"_s, u"Импорт из CSV… [Ctrl+O]"_s,
                              u"Экспорт в CSV… [Ctrl+E]"_s, u"Проверить файл [Ctrl+K]"_s,
                              u"Отменить последнее изменение [Ctrl+Z]"_s, u"Выход [Ctrl+Q]"_s}));
        QCOMPARE(Items(u"HelpMenu"_s), QStringList{u"О программе [F1]"_s});
    }

    void allProductsOpensTheCatalogueWindow() {
        WriteCatalogue({Product("A", 1, 1, 2000, "Dev", 1)});
        QVERIFY(ActivateWindow(Menu()));
        // The shortcut belongs to the window, so the window has to be active before the key is
        // sent.
        QTest::keyClick(&Menu(), Qt::Key_L, Qt::ControlModifier);
        TCatalogueWindow& window = program_->Windows->CatalogueWindow;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), u"Каталог"_s);
        QCOMPARE(window.Model().rowCount(), 1);
        QVERIFY(program_->Messages.Shown().isEmpty());
    }

    void theAboutBoxNamesTheVersionAndTheLicence() {
        Find<QAction>(Menu(), u"About"_s).trigger();
        const QStringList shown = program_->Messages.Shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(u"О программе | "_s), qPrintable(shown[0]));
        QVERIFY(shown[0].contains(u"Версия "_s + QString::fromUtf8(CATALOG_VERSION)));
        QVERIFY(shown[0].contains(u"MIT"_s));
    }
};

QTEST_MAIN(TMainMenuBarTest)
#include "main_menu_bar_test.moc"
