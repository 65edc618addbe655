#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/NativeTextField.h"

namespace brisko {

class Bitmap;

/// Stands in the display tree for a native text field, which floats over the stage, and keeps that over its own place.
/// It does not notice an ancestor that moves or hides: call `validateDisplay` or `setVisible`.
class NativeTextInput : public Sprite {
public:
    NativeTextInput();

    /// Listeners for changes, focus, keys and the soft keyboard go to the native field.
    template <class E, class Owner, class Function>
    void addEventListener(EventType<E> type, Owner* owner, Function function, ListenerOptions options = {}) {
        addEventListener(type, Listener<E>(owner, std::move(function)), options);
    }
    template <class E>
    void addEventListener(EventType<E> type, const Listener<E>& listener, ListenerOptions options = {}) {
        sourceOf(type.name).addEventListener(type, listener, options);
    }
    template <class E, class Owner, class Method>
    void removeEventListener(EventType<E> type, Owner* owner, Method method) {
        removeEventListener(type, Listener<E>(owner, method));
    }
    template <class E>
    void removeEventListener(EventType<E> type, const Listener<E>& listener) {
        sourceOf(type.name).removeEventListener(type, listener);
    }

    NativeTextField& nativeField() const { return *field_; }

    const QString& text() const { return field_->text(); }
    void setText(const QString& text) { field_->setText(text); }
    void setEditable(bool editable) { field_->setEditable(editable); }
    void setDisplayAsPassword(bool masked) { field_->setDisplayAsPassword(masked); }
    void setMaxChars(int count) { field_->setMaxChars(count); }
    void setRestrict(const QString& pattern) { field_->setRestrict(pattern); }
    bool multiline() const { return field_->multiline(); }

    void setAutoCapitalize(const QString& mode) { field_->keyboardHints.autoCapitalize = mode; }
    void setAutoCorrect(bool correct) { field_->keyboardHints.autoCorrect = correct; }
    void setLocale(const QString& locale) { field_->keyboardHints.locale = locale; }
    void setReturnKeyLabel(const QString& label) { field_->keyboardHints.returnKeyLabel = label; }
    void setSoftKeyboardType(const QString& type) { field_->keyboardHints.softKeyboardType = type; }

    void setColor(Rgb color) { changeFormat(&TextFormat::color, color); }
    void setFontFamily(const QString& family) { changeFormat(&TextFormat::font, family); }
    /// "normal" or "italic".
    void setFontPosture(const QString& posture) { changeFormat(&TextFormat::italic, posture == u"italic"); }
    /// "normal" or "bold".
    void setFontWeight(const QString& weight) { changeFormat(&TextFormat::bold, weight == u"bold"); }
    void setTextAlign(TextAlign align) { changeFormat(&TextFormat::align, align); }
    void setFontSize(int size);

    int selectionAnchorIndex() const { return field_->selectionAnchorIndex(); }
    int selectionActiveIndex() const { return field_->caretIndex(); }
    void selectRange(int anchor, int active) { field_->setSelection(anchor, active); }
    void assignFocus() { field_->assignFocus(); }

    int borderThickness() const { return borderThickness_; }
    void setBorderThickness(int thickness);
    Rgb borderColor() const { return borderColor_; }
    void setBorderColor(Rgb color);
    int borderCornerSize() const { return borderCornerSize_; }
    void setBorderCornerSize(int size);

    void setX(double x) override;
    void setY(double y) override;
    double width() const override { return width_; }
    void setWidth(double width) override;
    /// Follows from the font and the border, and cannot be set.
    double height() const override { return height_; }
    void setHeight(double) override {}
    /// Shows or hides the native field only.
    void setVisible(bool visible) override { field_->setVisible(visible); }

    /// Places the native field again in the next frame.
    void validateDisplay();
    /// Swaps the native field for a still picture, which can be moved and covered like any other, and back.
    void freeze();
    void unfreeze();

protected:
    QRectF contentBounds() const override;

private:
    template <class T>
    void changeFormat(T TextFormat::*property, const T& value) {
        TextFormat format = field_->defaultTextFormat();
        format.*property = value;
        field_->setDefaultTextFormat(format);
    }

    EventDispatcher& sourceOf(std::string_view eventName);
    void onAddedToStage();
    void recompute();
    void drawBorder(Graphics& graphics) const;

    Ref<NativeTextField> field_;
    Ref<Bitmap> snapshot;
    double width_ = 0;
    double height_ = 0;
    int borderThickness_ = 0;
    Rgb borderColor_ = 0;
    int borderCornerSize_ = 0;
};

} // namespace brisko
