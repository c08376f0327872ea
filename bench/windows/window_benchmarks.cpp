// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "window_benchmarks.h"

#include "support/temp_folder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <exception>
#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace catalog::bench {
namespace {

// The offscreen platform cannot raise windows and says so on every showing.
void DropRaiseWarnings(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text != u"This plugin does not support raise()"_s)
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int RunWindowBenchmarks(int argc, char* argv[], TMessageNoter& messages,
                        const std::function<void()>& run) {
    // Qt picks its platform when QApplication is constructed, so the variable must be set before
    // that; a value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropRaiseWarnings);
    QApplication application(argc, argv);
    // QApplication has already taken Qt's own options out of argv, and Initialize takes out the
    // benchmark library's. Anything still left is a mistyped option and ends the run with status
    // 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InstallMessageBoxShower(&messages);
    try {
        const testing::TTempWorkingFolder folder;
        run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    // The pointer refers to the caller's object, so it is withdrawn once run is done with it.
    InstallMessageBoxShower(nullptr);
    benchmark::Shutdown();
    return 0;
}

} // namespace catalog::bench
