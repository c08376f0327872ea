// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/widest_line.h"

#include <QFontMetricsF>
#include <vector>

namespace catalog {

TWidestLine FindWidestLine(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Each character's advance, measured the first time it comes up.
    constexpr float NotMeasured = -1;
    std::vector<float> advances(0x10000, NotMeasured);
    const auto advance = [&](QChar character) {
        float& known = advances[character.unicode()];
        if (known == NotMeasured)
            known = static_cast<float>(metrics.horizontalAdvance(character));
        return known;
    };
    TWidestLine widest;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        // Two running sums, of the even and the odd characters, let the additions of
        // one overlap those of the other.
        float even = 0;
        float odd = 0;
        qsizetype i = 0;
        for (; i + 1 < line.size(); i += 2) {
            even += advance(line[i]);
            odd += advance(line[i + 1]);
        }
        if (i < line.size())
            even += advance(line[i]);
        const qreal width = qreal{even} + qreal{odd};
        if (widest.Row < 0 || width > widest.Width)
            widest = {row, width};
    }
    return widest;
}

} // namespace catalog
