#pragma once

#include "framework/ui/core/Component.h"
#include "platform/text/TextFormat.h"

namespace brisko {

class TextField;

/// Markup in one paragraph of the format's alignment, colour and size, in the toolkit's font.
QString paragraphMarkup(const QString& markup, const TextFormat& format);

/// A line of text, 12 px wider than its glyphs unless it is given a size. A plain line that is too
/// wide is cut with "..." and shown in full as the tooltip.
///
/// The text is markup unless `html` is off, so whatever a player or a server wrote goes through
/// `escapeMarkup` first.
class Label : public Component {
public:
    explicit Label(const QString& text = {});

    virtual QString text() const { return text_; }
    /// Raises `Event::CHANGE` when the text differs.
    virtual void setText(const QString& text);

    bool html() const { return html_; }
    virtual void setHtml(bool html);

    quint32 color() const { return format_.color; }
    void setColor(quint32 color) { setFontProperty(format_.color, color); }
    int fontSize() const { return format_.size; }
    void setFontSize(int size) { setFontProperty(format_.size, size); }
    TextAlign align() const { return format_.align; }
    void setAlign(TextAlign align) { setFontProperty(format_.align, align); }
    int leading() const { return format_.leading; }
    void setLeading(int leading) { setFontProperty(format_.leading, leading); }

    /// These three apply to plain text only.
    bool bold() const { return format_.bold; }
    void setBold(bool bold) { setFontProperty(format_.bold, bold); }
    const QString& fontName() const { return format_.font; }
    void setFontName(const QString& name) { setFontProperty(format_.font, name); }
    bool useEmbedfont() const { return useEmbedfont_; }
    void setUseEmbedfont(bool use) { setFontProperty(useEmbedfont_, use); }

    /// Takes the size and colour of one of `Style`'s kinds. Some kinds also make the text plain and
    /// bold, and some outline it.
    void setStylekind(int kind);
    /// A record of the outline's colour; the outline itself comes from the kind or `setGlowFilter`.
    quint32 stroke() const { return stroke_; }
    void setStroke(quint32 color) { stroke_ = color; }
    void setGlowFilter(const Filters& filters);

    bool wordWrap() const;
    void setWordWrap(bool wrap);
    void setBorder(bool border);
    void setSelable(bool selectable);
    void setBackgroundColor(quint32 color);
    void clearBackgroundColor();

    TextField* tf() const { return tf_; }
    TextField* textField() const { return tf_; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    void invalidateFont();

    QString text_;
    bool html_ = true;

private:
    template <class T>
    void setFontProperty(T& property, const T& value) {
        if (std::exchange(property, value) != value)
            invalidateFont();
    }

    void render();
    void cutToFit();

    Ref<TextField> tf_;
    TextFormat format_;
    quint32 stroke_ = 0;
    bool useEmbedfont_ = false;
    bool textChanged_ = true;
    bool fontChanged_ = true;
    bool cut_ = false;
};

} // namespace brisko
