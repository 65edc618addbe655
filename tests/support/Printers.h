/*
 * Overloads of PrintTo, which GoogleTest finds by the argument's type, write Qt values in readable
 * form when an assertion fails.
 */
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Bytes 1 and 255 are shown as "01 ff".
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

// The last two numbers are the width and height, not the far corner.
inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << '[' << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ']';
}
