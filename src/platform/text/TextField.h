#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/TextInputClient.h"
#include "platform/text/RichText.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextEditor.h"

namespace brisko {

class MouseEvent;
class OutlinedPicture;
class TextInteraction;
class TextLayout;

/// A box of plain or marked-up text, which the player may be allowed to edit. The text is laid out when it is first
/// measured or painted, so its metrics are right at any moment. Only whole lines are shown, and always at least one.
///
/// It raises Event::CHANGE for each edit by the player and Event::SCROLL when its first shown line changes.
class TextField : public DisplayObject, public TextInputClient {
public:
    /// A link was clicked; the data is its address. Nothing is opened.
    static constexpr EventType<DataEvent<QString>> LINK{"link"};
    /// The room between the text and each edge of the box.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // Content

    /// Without markup.
    const QString& text() const { return editor_.text(); }
    void setText(const QString& text);
    /// The markup last set; for plain text, the text.
    const QString& htmlText() const { return markup_ ? html_ : text(); }
    /// See parseHtml() for what is understood.
    void setHtmlText(const QString& html);
    QString shownText() const override;

    /// The format of plain text, and of markup outside its tags.
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);
    void setStyleSheet(const std::optional<StyleSheet>& sheet);

    // Box

    /// Setting a side resizes the box and never scales the text. The box starts as 100 × 100.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Fits the box to the text, keeping its top left corner. A field that wraps keeps its width.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool fit);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    /// Whether the player may type line breaks.
    bool multiline() const { return editor_.rules.multiline; }
    void setMultiline(bool multiline);
    /// Puts the line of a field that is not multi-line in the middle of the box instead of at its top.
    void setCenteredVertically(bool centered);
    void setBorder(bool border);
    void setBackgroundColor(std::optional<Rgb> color);
    /// A strong, tight glow at the head of the list becomes an outline of the glyphs and is not listed by filters().
    void setFilters(const Filters& filters) override;

    // Metrics

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// `line` counts from 0.
    TextLineMetrics getLineMetrics(int line) const;
    /// The first line shown, counting from 1.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;

    // Input

    bool editable() const { return editable_; }
    void setEditable(bool editable);
    /// A long press selects a text that is not editable, so that it can be copied.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);
    /// Whether the tab key leads to the field while it is editable.
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }
    /// The characters that may be typed; see CharacterSet.
    const QString& restrict() const { return editor_.rules.accepted.pattern(); }
    void setRestrict(const QString& pattern) { editor_.rules.accepted = CharacterSet(pattern); }
    /// How much may be typed; 0 is no limit.
    int maxChars() const { return editor_.rules.maxChars; }
    void setMaxChars(int count) { editor_.rules.maxChars = count; }
    /// A masked text can be neither seen nor copied.
    bool displayAsPassword() const { return masked_; }
    void setDisplayAsPassword(bool masked);

    int selectionAnchorIndex() const { return editor_.anchor(); }
    int caretIndex() const { return editor_.caret(); }
    void setSelection(int anchor, int caret);
    bool hasFocus() const;

    bool acceptsText() const override { return editable_; }
    void insertText(const QString& text) override;
    void setComposition(const QString& text) override;
    QRectF caretRect() const override;
    bool isSecret() const override { return masked_; }

protected:
    QRectF contentBounds() const override;
    double contentOverhang() const override;
    void paintContent(QPainter& painter) const override;

private:
    friend class TextInteraction;

    TextInteraction& interaction();
    void onPress(MouseEvent& event);
    void onEdited();

    template <class T>
    void changeLook(T& property, const T& value);
    void invalidateLook();
    void invalidateLayout();
    void parseMarkup();
    RichText styledText() const;
    const TextLayout& layout() const;

    /// The box without its gutters.
    QRectF textArea() const;
    /// Where the layout's origin lies in the field.
    QPointF textOrigin() const;
    QRectF localCaretRect() const;
    void revealCaret();

    void paintBox(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;
    void paintGlyphs(QPainter& painter) const;

    TextEditor editor_;
    QString composition_;
    QString html_;
    std::optional<RichText> markup_;
    TextFormat format_;
    std::optional<StyleSheet> styleSheet_;
    std::optional<Rgb> background_;
    QSizeF size_{100, 100};
    int firstLine_ = 0;
    double scrollX_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool centered_ = false;
    bool border_ = false;
    bool editable_ = false;
    bool selectable_ = true;
    bool tabEnabled_ = true;
    bool masked_ = false;

    mutable std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<OutlinedPicture> outlined_;
    Ref<TextInteraction> interaction_; // most fields are never touched
};

} // namespace brisko
