// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "windows/form_window.h"

class QAction;
class QMenuBar;
class QPushButton;

namespace catalog {

class TAddWindow;
class TProductsWindow;
class TSmallProgramsWindow;
class TDeveloperWindow;
class TCatalogueWindow;

// The main menu, "Меню": begins appending, opens the three search windows, ends the
// program. Closing it, by "Выход" or its title bar, ends the program. Its menu bar,
// "Каталог" and "Справка", the same items on a right click anywhere in it, and their
// shortcuts open the catalogue window, take back the last change and tell the version.
// The bar stands above the buttons' area, which stays exactly 159 x 159 pixels with
// the buttons where its layout puts them.
class TMainMenu : public TFormWindow {
    Q_OBJECT

  public:
    // The menu begins appending to catalogue_file, which outlives the window.
    explicit TMainMenu(TCatalogueFile& catalogue_file);

    // The windows the buttons open, created after this one at start-up.
    void SetWindows(TAddWindow& add_window, TProductsWindow& products_window,
                    TSmallProgramsWindow& small_programs_window,
                    TDeveloperWindow& developer_window);

    void SetCatalogueWindow(TCatalogueWindow& catalogue_window);

    QMenuBar& MenuBar() const { return *menu_bar_; }

    void BeginAdding();
    void ShowSmallPrograms();
    void ShowDeveloperPrograms();
    void ShowProducts();
    void Quit();
    void ShowAllProducts();
    void UndoLastChange();
    void CheckCatalogue();
    void ExportCatalogue();
    void ImportIntoCatalogue();
    void ShowAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void AddMenus();

    QMenuBar* menu_bar_;
    QPushButton* add_button_;
    QPushButton* small_programs_button_;
    QPushButton* developer_programs_button_;
    QPushButton* products_button_;
    QPushButton* exit_button_;

    TAddWindow* add_window_ = nullptr;
    TProductsWindow* products_window_ = nullptr;
    TSmallProgramsWindow* small_programs_window_ = nullptr;
    TDeveloperWindow* developer_window_ = nullptr;
    TCatalogueWindow* catalogue_window_ = nullptr;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
