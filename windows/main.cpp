#include "application_title.h"
#include "program_windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    catalog::InitializeApplicationTitle();
    catalog::TProgramWindows windows;
    windows.MainMenu.ShowWindow();
    return QApplication::exec();
}
