#pragma once

#include <QString>

namespace brisko {

enum class TextAlign { Left, Center, Right };

/// How a stretch of text looks. A paragraph takes its alignment and leading from its first stretch.
struct TextFormat {
    QString font = {}; ///< A family that is empty or not installed gives the game's own.
    int size = 12;     ///< In pixels of the stage.
    quint32 color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    int leading = 0;  ///< Extra pixels between lines.
    QString url = {}; ///< Where the text links to, if anywhere.

    bool isLink() const { return !url.isEmpty(); }
    bool operator==(const TextFormat&) const = default;
};

/// How far a line reaches above and below its baseline.
struct TextLineMetrics {
    double ascent = 0;
    double descent = 0;

    double height() const { return ascent + descent; }
};

} // namespace brisko
