// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The main menu's menu bar above the buttons' area, which keeps its size; the bar's
// menus, their items and shortcuts and what each item does; the same items on a right
// click anywhere in the window.
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// Each item "text [shortcut]", "-" for a separator, " greyed" after a disabled one.
QStringList Items(const QList<QAction*>& actions) {
    QStringList items;
    for (QAction* action : actions)
        items.append(action->isSeparator()
                         ? u"-"_s
                         : action->text() + u" ["_s +
                               action->shortcut().toString(QKeySequence::PortableText) +
                               (action->isEnabled() ? u"]"_s : u"] greyed"_s));
    return items;
}

QAction* ActionNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TMainMenuActionsTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TMainMenu& Menu() { return program_->Windows->MainMenu; }

    // What the user sees after an item: the boxes and the dialogs (each closed at
    // once), the catalogue window, whether the main window is still open, and how many
    // records the catalogue then holds.
    QStringList Seen(const QStringList& dialogs) {
        QStringList seen;
        for (const QString& box : program_->Messages.Shown())
            seen.append(u"box "_s + box.section(u" | "_s, 0, 0));
        for (const QString& dialog : dialogs)
            seen.append(u"dialog "_s + dialog);
        if (program_->Windows->CatalogueWindow.isVisible())
            seen.append(u"Каталог shown"_s);
        if (!Menu().isVisible())
            seen.append(u"Меню closed"_s);
        seen.append(u"records "_s + QString::number(ReadCatalogue().size()));
        return seen;
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void theBarStandsAboveTheButtonsArea() {
        QVERIFY(ActivateWindow(Menu()));
        const QMenuBar& bar = Menu().MenuBar();
        QVERIFY(bar.isVisible());
        QVERIFY(!bar.isNativeMenuBar());
        QCOMPARE(bar.geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(bar.width(), 159);
        // The bar shows whole, as high as its text needs in the window's font.
        QCOMPARE(bar.height(), bar.heightForWidth(bar.width()));
        QVERIFY(bar.height() >= bar.fontMetrics().height());
        // Below it the buttons' area, 159 x 159, the buttons where its layout puts them.
        QWidget& area = Find<QWidget>(Menu(), u"ClientArea"_s);
        QCOMPARE(area.geometry(), QRect(0, bar.height(), 159, 159));
        QCOMPARE(Menu().size(), QSize(159, 159));
        QCOMPARE(Menu().QWidget::size(), QSize(159, 159 + bar.height()));
        for (const QString& button :
             {u"Button1"_s, u"Button2"_s, u"Button3"_s, u"Button4"_s, u"Button5"_s})
            QCOMPARE(Find<QWidget>(Menu(), button).parentWidget(), &area);
        QCOMPARE(Find<QWidget>(Menu(), u"Button1"_s).mapTo(&Menu(), QPoint(0, 0)),
                 QPoint(6, bar.height() + 5));
        // Tab passes over the bar, from button to button.
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    }

    void theMenusAndTheirShortcuts() {
        const QMenuBar& bar = Menu().MenuBar();
        QCOMPARE(Items(bar.actions()), (QStringList{u"Каталог []"_s, u"Справка []"_s}));
        QCOMPARE(
            Items(Find<QMenu>(Menu(), u"CatalogueMenu"_s).actions()),
            (QStringList{u"Все продукты… [Ctrl+L]"_s, u"Импорт из CSV… [Ctrl+O]"_s,
                         u"Экспорт в CSV… [Ctrl+E]"_s, u"Проверить файл [Ctrl+K]"_s, u"-"_s,
                         u"Отменить последнее изменение [Ctrl+Z]"_s, u"-"_s, u"Выход [Ctrl+Q]"_s}));
        QCOMPARE(Items(Find<QMenu>(Menu(), u"HelpMenu"_s).actions()),
                 QStringList{u"О программе [F1]"_s});
    }

    // Each item chosen with the mouse on the bar: the menu opens, the item is clicked.
    void eachItemDoesItsCommand_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("seen");
        const QString catalogue = u"Каталог"_s;
        QTest::newRow("all products")
            << catalogue << u"Все продукты…"_s << QStringList{u"Каталог shown"_s, u"records 1"_s};
        QTest::newRow("import") << catalogue << u"Импорт из CSV…"_s
                                << QStringList{u"dialog Импорт"_s, u"Каталог shown"_s,
                                               u"records 1"_s};
        QTest::newRow("export") << catalogue << u"Экспорт в CSV…"_s
                                << QStringList{u"dialog Экспорт"_s, u"Каталог shown"_s,
                                               u"records 1"_s};
        QTest::newRow("check") << catalogue << u"Проверить файл"_s
                               << QStringList{u"box Проверка"_s, u"Каталог shown"_s,
                                              u"records 1"_s};
        // The backup holds two records: taking back the change brings them back.
        QTest::newRow("undo") << catalogue << u"Отменить последнее изменение"_s
                              << QStringList{u"records 2"_s};
        QTest::newRow("exit") << catalogue << u"Выход"_s
                              << QStringList{u"Меню closed"_s, u"records 1"_s};
        QTest::newRow("about") << u"Справка"_s << u"О программе"_s
                               << QStringList{u"box О программе"_s, u"records 1"_s};
    }

    void eachItemDoesItsCommand() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QStringList, seen);
        WriteCatalogue({Product("A", 1, 1, 2000, "Dev", 1), Product("B", 2, 2, 2001, "Dev", 2)});
        std::filesystem::rename("baza.dat", "baza.dat~");
        WriteCatalogue({Product("A", 1, 1, 2000, "Dev", 1)});
        QVERIFY(ActivateWindow(Menu()));

        QMenuBar& bar = Menu().MenuBar();
        QAction* title = ActionNamed(bar.actions(), menu);
        QVERIFY(title != nullptr);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
        QMenu* opened = title->menu();
        QTRY_VERIFY(opened->isVisible());
        QAction* chosen = ActionNamed(opened->actions(), item);
        QVERIFY(chosen != nullptr);
        // A file dialog runs its own loop: it is noted and closed from within.
        QStringList dialogs;
        QTimer close_dialogs;
        close_dialogs.callOnTimeout([&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogs.append(dialog->windowTitle());
                dialog->close();
            }
        });
        close_dialogs.start(20);
        QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(chosen).center());
        close_dialogs.stop();

        QVERIFY(!opened->isVisible());
        QCOMPARE(Seen(dialogs), seen);
    }

    // F10, as elsewhere on the desktop, opens the first menu from the keyboard.
    void f10OpensTheCatalogueMenu() {
        QVERIFY(ActivateWindow(Menu()));
        QTest::keyClick(&Menu(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), &Find<QMenu>(Menu(), u"CatalogueMenu"_s));
    }

    void theRightClickMenuAndItsShortcuts() {
        QCOMPARE(Menu().contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Items(Menu().actions()),
                 (QStringList{u"Все продукты… [Ctrl+L]"_s, u"Импорт из CSV… [Ctrl+O]"_s,
                              u"Экспорт в CSV… [Ctrl+E]"_s, u"Проверить файл [Ctrl+K]"_s, u"-"_s,
                              u"Отменить последнее изменение [Ctrl+Z]"_s, u"-"_s,
                              u"О программе [F1]"_s, u"-"_s, u"Выход [Ctrl+Q]"_s}));
    }

    // A right click on a button reaches the window's menu.
    void aRightClickOnAButtonOpensTheMenu() {
        QVERIFY(ActivateWindow(Menu()));
        QWidget& button = Find<QWidget>(Menu(), u"Button3"_s);
        QContextMenuEvent click(QContextMenuEvent::Mouse, {10, 10},
                                button.mapToGlobal(QPoint(10, 10)));
        QTimer close_menu; // the menu runs its own loop until it closes
        close_menu.setSingleShot(true);
        close_menu.callOnTimeout([] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                menu->close();
        });
        close_menu.start(0);
        QApplication::sendEvent(&button, &click);
        QVERIFY(click.isAccepted());
    }

    void allProductsOpensTheCatalogueWindow() {
        WriteCatalogue({Product("A", 1, 1, 2000, "Dev", 1)});
        QVERIFY(ActivateWindow(Menu()));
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

QTEST_MAIN(TMainMenuActionsTest)
#include "main_menu_actions_test.moc"
