// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/application_title.h"

#include <QCoreApplication>

namespace catalog {

QString ApplicationTitleFromPath(const QString& executable_path) {
    QString title = executable_path.mid(executable_path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = title.indexOf(u'.'); dot >= 0)
        title.truncate(dot);
    // The first character keeps its case; it may take two UTF-16 units.
    const qsizetype first = !title.isEmpty() && title.front().isHighSurrogate() ? 2 : 1;
    return title.left(first) + title.mid(first).toLower();
}

void InitializeApplicationTitle() {
    QCoreApplication::setApplicationName(
        ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
}

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}

} // namespace catalog
