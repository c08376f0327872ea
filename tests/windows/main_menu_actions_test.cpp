// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The main menu's own menu, on a right click anywhere in it: its items and their
// shortcuts, the catalogue window it opens and the about box.
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

class TMainMenuActionsTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TMainMenu& Menu() { return program_->Windows->MainMenu; }

    // The menu's items as a right click shows them, "-" for a separator.
    QStringList Items() {
        QStringList items;
        for (QAction* action : Menu().actions())
            items.append(action->isSeparator()
                             ? u"-"_s
                             : action->text() + u" ["_s +
                                   action->shortcut().toString(QKeySequence::PortableText) +
                                   (action->isEnabled() ? u"]"_s : u"] greyed"_s));
        return items;
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void theMenuAndItsShortcuts() {
        QCOMPARE(Menu().contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Items(), (QStringList{u"Все продукты… [Ctrl+L]"_s, u"Импорт из CSV… [Ctrl+O]"_s,
                                       u"Экспорт в CSV… [Ctrl+E]"_s, u"Проверить файл [Ctrl+K]"_s,
                                       u"-"_s, u"Отменить последнее изменение [Ctrl+Z]"_s, u"-"_s,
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
