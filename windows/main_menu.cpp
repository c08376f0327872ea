// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/main_menu.h"

#include "operations/appending.h"
#include "windows/add_window.h"
#include "windows/catalogue_window.h"
#include "windows/controls.h"
#include "windows/developer_window.h"
#include "windows/error_box.h"
#include "windows/message_boxes.h"
#include "windows/products_window.h"
#include "windows/small_programs_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

// Builds the program's main window and turns its buttons, menu items and shortcuts into calls on
// the other windows. The constructor makes the bar, the actions and the buttons and connects them
// to handler methods, which do their work inside RunHandler. The other windows are held as plain
// pointers that start null, so SetWindows and SetCatalogueWindow must both be called before the
// user can reach a handler. Quit and the title bar both end in closeEvent, which ends the whole
// program.
TMainMenu::TMainMenu(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form1"_s, u"Меню"_s), catalogue_file_(catalogue_file) {
    // A fixed single border with the system menu and the minimize button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    menu_bar_ = new QMenuBar;
    menu_bar_->setObjectName(u"MenuBar"_s);
    menu_bar_->setAccessibleName(u"Меню программы"_s);
    // Always in the window, also where the desktop would take menus to its own panel.
    menu_bar_->setNativeMenuBar(false);
    QWidget* client_area = AddMenuBarAbove(menu_bar_);
    // AddMenus fills menu_bar_, so it has to come after the bar is created.
    AddMenus();
    // The buttons are placed by fixed numbers inside this square: the first ends at 6 + 148 = 154
    // across and the last at 126 + 25 = 151 down, both within 159. A larger button or a sixth one
    // needs a larger size here.
    SetFixedClientSize({159, 159});

    add_button_ = AddButton(client_area, u"Button1"_s, {6, 5, 148, 25}, u"Добавить"_s);
    small_programs_button_ = AddButton(client_area, u"Button2"_s, {6, 37, 148, 25}, u"<64"_s);
    developer_programs_button_ =
        AddButton(client_area, u"Button3"_s, {5, 65, 148, 25}, u"Программы разработчика"_s);
    products_button_ = AddButton(client_area, u"Button4"_s, {6, 97, 148, 25}, u"Продукты"_s);
    exit_button_ = AddButton(client_area, u"Button5"_s, {4, 126, 149, 25}, u"Выход"_s);
    SetTabOrder({add_button_, small_programs_button_, developer_programs_button_, products_button_,
                 exit_button_});

    // The clicked signal carries a bool that these methods do not take; Qt drops it.
    connect(add_button_, &QPushButton::clicked, this, &TMainMenu::BeginAdding);
    connect(small_programs_button_, &QPushButton::clicked, this, &TMainMenu::ShowSmallPrograms);
    connect(developer_programs_button_, &QPushButton::clicked, this,
            &TMainMenu::ShowDeveloperPrograms);
    connect(products_button_, &QPushButton::clicked, this, &TMainMenu::ShowProducts);
    connect(exit_button_, &QPushButton::clicked, this, &TMainMenu::Quit);
}

// Keeps only the addresses: the menu does not own these windows, and they must live as long as its
// buttons can be pressed.
void TMainMenu::SetWindows(TAddWindow& add_window, TProductsWindow& products_window,
                           TSmallProgramsWindow& small_programs_window,
                           TDeveloperWindow& developer_window) {
    add_window_ = &add_window;
    products_window_ = &products_window;
    small_programs_window_ = &small_programs_window;
    developer_window_ = &developer_window;
}

void TMainMenu::AddMenus() {
    // The window's actions, in this order, are also its menu on a right click anywhere
    // in it; their shortcuts work wherever the focus is in the window.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Makes one action owned by this window. Adding it to the window is what puts it in the
    // right-click menu and makes its shortcut work, so the order of these calls is the order of
    // that menu.
    const auto add = [this](const QString& name, const QString& caption, const QKeySequence& keys) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    // A new separator is made each time because a widget holds an action only once: adding the
    // same one again would move it instead of drawing a second line.
    const auto separate = [this] {
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        addAction(separator);
    };
    QAction* all_products = add(u"AllProducts"_s, u"Все продукты…"_s, QKeySequence(u"Ctrl+L"_s));
    // Standard keys such as Open, Undo and HelpContents are resolved by Qt for the platform, while
    // the Ctrl+ strings are the same everywhere.
    QAction* import_csv = add(u"Import"_s, u"Импорт из CSV…"_s, QKeySequence::Open);
    QAction* export_csv = add(u"Export"_s, u"Экспорт в CSV…"_s, QKeySequence(u"Ctrl+E"_s));
    QAction* check = add(u"Check"_s, u"Проверить файл"_s, QKeySequence(u"Ctrl+K"_s));
    separate();
    QAction* undo = add(u"Undo"_s, u"Отменить последнее изменение"_s, QKeySequence::Undo);
    separate();
    QAction* about = add(u"About"_s, u"О программе"_s, QKeySequence::HelpContents);
    separate();
    QAction* exit = add(u"Exit"_s, u"Выход"_s, QKeySequence(u"Ctrl+Q"_s));
    // One connection per action is enough: the bar, the right-click menu and the shortcut all
    // trigger the same object.
    connect(all_products, &QAction::triggered, this, &TMainMenu::ShowAllProducts);
    connect(import_csv, &QAction::triggered, this, &TMainMenu::ImportIntoCatalogue);
    connect(export_csv, &QAction::triggered, this, &TMainMenu::ExportCatalogue);
    connect(check, &QAction::triggered, this, &TMainMenu::CheckCatalogue);
    connect(undo, &QAction::triggered, this, &TMainMenu::UndoLastChange);
    connect(about, &QAction::triggered, this, &TMainMenu::ShowAbout);
    connect(exit, &QAction::triggered, this, &TMainMenu::Quit);

    // The same actions on the bar. Its titles carry no mnemonic, so that they read
    // exactly as written; F10, as elsewhere on the desktop, opens the first menu.
    QMenu* catalogue = menu_bar_->addMenu(u"Каталог"_s);
    catalogue->setObjectName(u"CatalogueMenu"_s);
    catalogue->addActions({all_products, import_csv, export_csv, check});
    catalogue->addSeparator();
    catalogue->addAction(undo);
    catalogue->addSeparator();
    catalogue->addAction(exit);
    QMenu* help = menu_bar_->addMenu(u"Справка"_s);
    help->setObjectName(u"HelpMenu"_s);
    help->addAction(about);
    auto* open_menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // The menu pointer is captured by value, as the local variable is gone when the shortcut
    // fires; the menu itself belongs to the bar.
    connect(open_menus, &QShortcut::activated, this,
            [this, catalogue] { menu_bar_->setActiveAction(catalogue->menuAction()); });
}

void TMainMenu::SetCatalogueWindow(TCatalogueWindow& catalogue_window) {
    catalogue_window_ = &catalogue_window;
}

void TMainMenu::ShowAllProducts() {
    RunHandler(this, [this] { catalogue_window_->ShowCatalogue(); });
}

// The window is shown before the check starts; if showing it raises, the check is not reached.
// Import and export keep the same order.
void TMainMenu::CheckCatalogue() {
    RunHandler(this, [this] {
        catalogue_window_->ShowCatalogue();
        catalogue_window_->CheckCatalogueFile();
    });
}

void TMainMenu::ImportIntoCatalogue() {
    RunHandler(this, [this] {
        catalogue_window_->ShowCatalogue();
        catalogue_window_->ImportFile();
    });
}

void TMainMenu::ExportCatalogue() {
    RunHandler(this, [this] {
        catalogue_window_->ShowCatalogue();
        catalogue_window_->ExportFile();
    });
}

// Unlike import, export and the check, this does not call ShowCatalogue first.
void TMainMenu::UndoLastChange() {
    RunHandler(this, [this] { catalogue_window_->UndoLastChange(); });
}

void TMainMenu::ShowAbout() {
    RunHandler(this, [this] {
        // The adjacent literals join into one string before arg runs, so %1 is replaced in the
        // whole text.
        ShowMessageBox(this, TMessageBox{.Text = u"Каталог программных продуктов\n"
                                                 u"Версия %1\n"
                                                 u"Распространяется по лицензии MIT."_s.arg(
                                                     QString::fromUtf8(CATALOG_VERSION)),
                                         .Caption = u"О программе"_s,
                                         .Icon = QMessageBox::Information,
                                         .Buttons = QMessageBox::Ok});
    });
}

// The steps run in order: the message, the start of appending, then the window. If BeginAppending
// raises, the add window is not shown by this click.
void TMainMenu::BeginAdding() {
    RunHandler(this, [this] {
        ShowMessageBox(this, TMessageBox{.Text = u"Файл открыт"_s,
                                         .Caption = u"Сообщение:"_s,
                                         .Icon = QMessageBox::NoIcon,
                                         .Buttons = QMessageBox::Ok});
        BeginAppending(catalogue_file_);
        add_window_->ShowWindow();
        // Focus is set last, once the window has been shown.
        add_window_->FocusNameBox();
    });
}

void TMainMenu::ShowSmallPrograms() {
    RunHandler(this, [this] { small_programs_window_->ShowWindow(); });
}

void TMainMenu::ShowDeveloperPrograms() {
    RunHandler(this, [this] { developer_window_->ShowWindow(); });
}

void TMainMenu::ShowProducts() {
    RunHandler(this, [this] { products_window_->ShowWindow(); });
}

// Goes through close rather than quitting directly, so the button, the menu item and the title bar
// share closeEvent.
void TMainMenu::Quit() {
    RunHandler(this, [this] { close(); });
}

void TMainMenu::closeEvent(QCloseEvent* event) {
    // The main window's close ends the program, whatever other windows are open.
    // Appending under way is not ended: its records are already in the file.
    event->accept();
    // By default Qt ends a program when its last window closes, so without this call another open
    // window would keep it running.
    QCoreApplication::quit();
}

} // namespace catalog
