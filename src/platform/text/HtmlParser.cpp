/*
 * Turns simple HTML into formatted text in a single pass, and never fails: what cannot be read as
 * a tag stays as text. parseHtml() cuts the source at each "<", hands the text before it to a
 * Builder, and lets a TagReader try the rest. The Builder keeps a stack of open tags, each with
 * the complete format inside it, so text takes the format on top. Tags and names are views into
 * the source, which must outlive them.
 */
#include "platform/text/HtmlParser.h"

#include <algorithm>
#include <optional>

namespace brisko {
namespace {

// Counts the characters after the "&", the semicolon included. The longest code point,
// "#x10FFFF;", takes nine.
constexpr int MAX_ENTITY_LENGTH = 10;
constexpr quint32 RGB_MASK = 0xFFFFFF;

bool isNamed(QStringView name, QStringView wanted) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

/// The character that `&name;` stands for.
std::optional<char32_t> entityNamed(QStringView name) {
    static constexpr std::pair<QStringView, char32_t> NAMED[] = {
        {u"lt", U'<'}, {u"gt", U'>'}, {u"amp", U'&'}, {u"quot", U'"'}, {u"apos", U'\''}, {u"nbsp", U'\u00A0'},
    };
    for (const auto& [known, character] : NAMED) {
        if (name == known)
            return character;
    }
    if (!name.startsWith(u'#'))
        return std::nullopt;
    const bool hex = name.startsWith(u"#x", Qt::CaseInsensitive);
    // toUInt() gives 0 for anything that is not a number, which the next check rejects. "#x41" and
    // "#65" both give 65, an "A".
    const char32_t code = hex ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return code;
}

QString decodeEntities(QStringView text) {
    QString decoded;
    // Decoded characters are not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&')) {
        decoded += text.left(at);
        text = text.mid(at + 1);
        const qsizetype end = text.left(MAX_ENTITY_LENGTH).indexOf(u';');
        if (const auto character = end > 0 ? entityNamed(text.left(end)) : std::nullopt) {
            decoded += QString::fromUcs4(&*character, 1);
            text = text.mid(end + 1);
        } else {
            // Only the "&" is passed on, and the search resumes right behind it, so an unknown
            // "&foo;" comes out unchanged.
            decoded += u'&';
        }
    }
    return withUniformLineBreaks(decoded += text); // "&#13;" is a line break too
}

void applyColor(TextFormat& format, QStringView value) {
    bool valid = false;
    // A value that is not hexadecimal leaves the surrounding colour in force.
    const quint32 color = value.mid(value.startsWith(u'#') ? 1 : 0).toUInt(&valid, 16);
    if (valid)
        format.color = color & RGB_MASK;
}

/// "+2" and "-2" are relative to the size around the tag.
void applySize(TextFormat& format, QStringView value) {
    bool valid = false;
    const short size = value.toShort(&valid);
    const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
    // Inside size 12, "-2" gives 10 while "2" gives 2.
    if (valid)
        format.size = short(relative ? format.size + size : size);
}

TextAlign alignNamed(QStringView name) {
    if (isNamed(name, u"center"))
        return TextAlign::Center;
    return isNamed(name, u"right") ? TextAlign::Right : TextAlign::Left;
}

struct Tag {
    QStringView name;
    bool closing = false;
    std::vector<std::pair<QStringView, QStringView>> attributes;

    bool is(QStringView wanted) const { return isNamed(name, wanted); }
};

/// The format of what stands inside `tag`.
TextFormat formatInside(const Tag& tag, TextFormat format) {
    // Styles are only ever switched on here; they end when the tag's entry leaves the stack.
    format.bold |= tag.is(u"b");
    format.italic |= tag.is(u"i");
    format.underline |= tag.is(u"u");
    for (const auto& [name, value] : tag.attributes) {
        if (tag.is(u"font") && isNamed(name, u"color"))
            applyColor(format, value);
        else if (tag.is(u"font") && isNamed(name, u"size"))
            applySize(format, value);
        else if (tag.is(u"font") && isNamed(name, u"face"))
            format.font = decodeEntities(value);
        else if (tag.is(u"p") && isNamed(name, u"align"))
            format.align = alignNamed(value);
        else if (tag.is(u"a") && isNamed(name, u"href"))
            format.url = decodeEntities(value);
    }
    return format;
}

/// Reads one tag off the front of a text that starts with "<".
class TagReader {
public:
    explicit TagReader(QStringView text) : rest_(text.mid(1)) {}

    // Gives nothing when no letter follows "<" or "</", or when the tag breaks off before its ">".
    // The reader is then left part of the way in, so rest() is of use only after a success.
    std::optional<Tag> read() {
        Tag tag;
        tag.closing = take(u'/');
        tag.name = takeName();
        if (tag.name.isEmpty())
            return std::nullopt;
        for (skipBlanks(); !take(u'>'); skipBlanks()) {
            // Skips the slash of "<br/>", which thus reads like "<br>".
            if (take(u'/'))
                continue;
            const QStringView name = takeName();
            if (name.isEmpty())
                return std::nullopt;
            skipBlanks();
            // An attribute without "=" is read past and dropped.
            if (take(u'='))
                tag.attributes.emplace_back(name, takeValue());
        }
        return tag;
    }

    QStringView rest() const { return rest_; }

private:
    bool take(QChar character) {
        const bool found = rest_.startsWith(character);
        rest_ = rest_.mid(found ? 1 : 0);
        return found;
    }

    QStringView takeWhile(auto accepts) {
        const QStringView taken(rest_.begin(), std::ranges::find_if_not(rest_, accepts));
        rest_ = rest_.mid(taken.size());
        return taken;
    }

    void skipBlanks() {
        takeWhile([](QChar c) { return c.isSpace(); });
    }

    QStringView takeName() {
        return takeWhile([](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
    }

    /// A value never runs past a "<", so a stray quote cannot swallow the tags after it.
    QStringView takeValue() {
        skipBlanks();
        for (const QChar quote : {u'\'', u'"'}) {
            if (take(quote)) {
                const QStringView value = takeWhile([&](QChar c) { return c != quote && c != u'<'; });
                // Takes nothing if the value was stopped by a "<" or the end of the text; read()
                // then finds no ">" and gives up on the tag.
                take(quote);
                return value;
            }
        }
        return takeWhile([](QChar c) { return !c.isSpace() && c != u'>' && c != u'<'; });
    }

    QStringView rest_;
};

/// Collects text under the formats of the tags that are open.
class Builder {
public:
    explicit Builder(const TextFormat& base) : base_(base), text_(base) {}

    void addText(QStringView text) {
        // Returning here leaves the paragraph edge pending until there is text to separate.
        if (text.isEmpty())
            return;
        // The break is written only when more text arrives and the line is not already ended. So
        // "<p>a</p><p>b</p>" gives "a", one break and "b", with no break at either end.
        if (std::exchange(atParagraphEdge_, false) && isInsideLine())
            text_.append(u"\n", TextFormat(text_.spans().back().format));
        text_.append(text, format());
    }

    void addTag(const Tag& tag) {
        // Opening and closing tags both count, and edges in a row merge into one.
        atParagraphEdge_ |= tag.is(u"p");
        // Tested before the closing case, so "</br>" breaks the line too.
        if (tag.is(u"br"))
            addText(u"\n");
        else if (tag.closing)
            close(tag);
        else if (std::ranges::any_of(STYLING_TAGS, [&](QStringView name) { return tag.is(name); }))
            open(tag);
    }

    RichText finish() { return text_.text().isEmpty() ? RichText(lastOpened_.value_or(base_)) : text_; }

private:
    struct OpenTag {
        QStringView name;
        TextFormat format;
    };

    // Other tags, apart from br, are ignored, but the text between them is kept.
    static constexpr QStringView STYLING_TAGS[] = {u"p", u"font", u"b", u"i", u"u", u"a"};

    const TextFormat& format() const { return open_.empty() ? base_ : open_.back().format; }
    bool isInsideLine() const { return !text_.text().isEmpty() && !text_.text().endsWith(u'\n'); }

    void open(const Tag& tag) {
        lastOpened_ = formatInside(tag, format());
        open_.push_back({tag.name, *lastOpened_});
    }

    /// Also closes whatever was left open inside the tag.
    void close(const Tag& tag) {
        // Searches from the innermost tag outwards; a closing tag without a partner changes
        // nothing. In "<b><i>x</b>y", closing b drops i as well, so y is plain.
        const auto match =
            std::find_if(open_.rbegin(), open_.rend(), [&](const OpenTag& open) { return tag.is(open.name); });
        if (match != open_.rend())
            open_.erase(std::prev(match.base()), open_.end());
    }

    TextFormat base_;
    RichText text_;
    std::vector<OpenTag> open_;
    std::optional<TextFormat> lastOpened_; ///< Gives markup without any text its line height.
    bool atParagraphEdge_ = false;
};

} // namespace

RichText parseHtml(const QString& html, const TextFormat& base) {
    // Declared before the builder, whose open tags hold views into it.
    const QString source = withUniformLineBreaks(html);
    Builder builder(base);
    QStringView rest = source;
    for (qsizetype at = rest.indexOf(u'<'); at >= 0; at = rest.indexOf(u'<')) {
        // Entities are decoded only after the cut, so "&lt;b&gt;" shows as "<b>" and never acts as
        // a tag.
        builder.addText(decodeEntities(rest.left(at)));
        TagReader reader(rest.mid(at));
        if (const std::optional<Tag> tag = reader.read()) {
            builder.addTag(*tag);
            rest = reader.rest();
        } else {
            builder.addText(u"<");
            // Resumes just behind the "<", not where the reader stopped, so "a < b" comes out
            // whole and a real tag further on is still found.
            rest = rest.mid(at + 1);
        }
    }
    builder.addText(decodeEntities(rest));
    return builder.finish();
}

} // namespace brisko
