// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/process_start.h"
#include "windows/application_start.h"
#include "windows/application_title.h"
#include "windows/command_line.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    catalog::PrepareProcess();
    // --help, --version and a missing display are answered before the toolkit starts.
    if (const std::optional<int> status = catalog::AnswerCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> application = catalog::StartApplication(argc, argv);
    catalog::InitializeApplicationTitle();
    catalog::TProgramWindows windows;
    windows.MainMenu.ShowWindow();
    return QApplication::exec();
}
