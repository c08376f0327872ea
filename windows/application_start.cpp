// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/application_start.h"

#include "windows/command_line.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// A message of the toolkit's, kept until it can be shown. The context's texts are
// literals of the toolkit's code, valid for the whole run.
struct THeldMessage {
    QtMsgType Type;
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};

std::vector<THeldMessage> HeldMessages;
std::string_view StartingProgram;

// Why the display could not be opened: the platform's first complaint ("could not
// connect to display :55"), else the first line of the toolkit's last word.
QString FailureReason(const QString& fatal_text) {
    for (const THeldMessage& held : HeldMessages) {
        if (held.Category != nullptr && QByteArrayView(held.Category).startsWith("qt.qpa"))
            return held.Text;
    }
    return fatal_text.section(u'\n', 0, 0);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Standard error is the last place to say anything; its own failure goes unsaid.
        (void)std::fprintf(stderr,
                           "%.*s: the display could not be opened (%s); start it from a "
                           "desktop session\n",
                           static_cast<int>(StartingProgram.size()), StartingProgram.data(),
                           FailureReason(text).toLocal8Bit().constData());
        (void)std::fflush(stderr);
        // The toolkit would abort after this message; nothing of the program's is open yet.
        std::_Exit(1);
    }
    HeldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    StartingProgram = ProgramName(argc > 0 ? argv[0] : nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const THeldMessage& held : HeldMessages)
        qt_message_output(held.Type,
                          QMessageLogContext(held.File, held.Line, held.Function, held.Category),
                          held.Text);
    HeldMessages.clear();
    // The toolkit's own words (the Yes and No of a question, the file dialogs) in the
    // language of the windows, where its translations are installed.
    auto* toolkit_words = new QTranslator(application.get());
    if (toolkit_words->load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit_words);
    return application;
}

} // namespace catalog
