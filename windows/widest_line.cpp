#include "widest_line.h"

#include <QFontMetricsF>
#include <vector>

namespace catalog {

TWidestLine FindWidestLine(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Each character's advance, measured the first time it comes up.
    constexpr float NotMeasured = -1;
    std::vector<float> advances(0x10000, NotMeasured);
    TWidestLine widest;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        qreal width = 0;
        for (const QChar character : lines[row]) {
            float& advance = advances[character.unicode()];
            if (advance == NotMeasured)
                advance = static_cast<float>(metrics.horizontalAdvance(character));
            width += advance;
        }
        if (widest.Row < 0 || width > widest.Width)
            widest = {row, width};
    }
    return widest;
}

} // namespace catalog
