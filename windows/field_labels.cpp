// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/field_labels.h"

#include "operations/window_texts.h"
#include "windows/controls.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

// Builds a column of four captions from the shared caption constants. The caller picks the left
// edge, while the tops stay at 27, 60, 92 and 126, so the boxes beside them must be laid out to
// match.
TFieldLabels AddFieldLabels(QWidget* window, int left) {
    return {
        .Name = AddLabel(window, u"Label1"_s, {left, 27}, QString::fromUtf8(NameCaption)),
        .ReleaseDate =
            AddLabel(window, u"Label2"_s, {left, 60}, QString::fromUtf8(ReleaseDateCaption)),
        .Developer = AddLabel(window, u"Label3"_s, {left, 92}, QString::fromUtf8(DeveloperCaption)),
        .Memory = AddLabel(window, u"Label4"_s, {left, 126}, QString::fromUtf8(MemoryCaption)),
    };
}

} // namespace catalog
