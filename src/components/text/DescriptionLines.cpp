/*
 * Cuts a captioned description into pieces of fixed length, one per label, and centres the used
 * lines as a block on the paper.
 */
#include "components/text/DescriptionLines.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"

#include <algorithm>

namespace brisko {

namespace {

constexpr double LINE_HEIGHT = 30;

} // namespace

void DescriptionLines::createChildren() {
    setActualSize(WIDTH, HEIGHT);
    add(Theme::panel(Theme::Panel::Paper), {.frame = {0, 0, WIDTH, HEIGHT}});
    int line = 0;
    for (const char* name : {"desc1", "desc2", "desc3", "desc4"})
        lines_[line++] = add(Theme::label({}, Theme::ink.sized(23)), {.name = name, .frame = {27, 0, 480}});
}

std::array<QString, DescriptionLines::LINES> DescriptionLines::cut(const QString& text) {
    std::array<QString, LINES> lines;
    int begin = 0;
    for (int line = 0; line < LINES; ++line) {
        // Ends stay at multiples of 20 whatever the line before did. If units 19 and 20 form one
        // character, the first line takes 19 units and the second 21. Past the end of the text,
        // mid gives empty pieces.
        int end = (line + 1) * LINE_LENGTH;
        if (end < text.size() && text[end].isLowSurrogate())
            --end;
        lines[line] = text.mid(begin, end - begin);
        begin = end;
    }
    return lines;
}

void DescriptionLines::show(const QString& description) {
    const auto pieces = cut(tr("CardLayer.jianjie") + description);
    // Empty pieces come only after the filled ones, so this count is also the index of the first
    // unused line.
    const auto used = LINES - std::ranges::count_if(pieces, &QString::isEmpty);
    // Two lines give (140 - 60) / 2 - 4 = 36, so they stand at 36 and 66.
    const double top = (HEIGHT - used * LINE_HEIGHT) / 2 - 4;
    for (int line = 0; line < LINES; ++line) {
        lines_[line]->setText(pieces[line]);
        lines_[line]->setY(line < used ? top + line * LINE_HEIGHT : top);
    }
}

} // namespace brisko
