/*
 * Lays out a line of text with Qt's fonts and turns its outline into SVG path data, together with
 * its width.
 */
#include "pack/Lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

namespace brisko::pack {
namespace {

/// How far the middle of an ideograph or a digit lies above the baseline.
constexpr double MIDDLE = 0.375 * Lettering::SIZE;

QByteArray pathData(const QPainterPath& outline) {
    // A curve is one CurveTo element and two data elements, so the blank strings its three points
    // together behind a single C.
    constexpr char COMMANDS[] = {'M', 'L', 'C', ' '}; // In the order of QPainterPath::ElementType.
    QByteArray data;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        // Each contour is closed before the next begins; the last one is closed at the return.
        if (element.isMoveTo() && i > 0)
            data += 'Z';
        data += COMMANDS[element.type] + QByteArray::number(element.x, 'f', 1) + ' ' +
                QByteArray::number(element.y, 'f', 1);
    }
    return data.isEmpty() ? data : data + 'Z';
}

} // namespace

Lettering Lettering::of(const QString& text, const QString& font, double spacing) {
    QFont face(font == "serif" ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
    face.setPixelSize(SIZE);
    face.setBold(font != "light");
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setLetterSpacing(QFont::AbsoluteSpacing, spacing);

    QPainterPath outline;
    // y grows downwards, so a baseline at 37.5 puts the middle of the glyphs at 0.
    outline.addText(0, MIDDLE, face, text);
    // Qt adds the spacing after the last character too, so it is taken off once.
    return {pathData(outline), QFontMetricsF(face).horizontalAdvance(text) - spacing};
}

} // namespace brisko::pack
