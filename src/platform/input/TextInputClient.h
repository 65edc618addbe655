#pragma once

#include <QRectF>
#include <QString>

namespace brisko {

/// A display object that takes typed text while it has the focus. Editing keys reach it as KEY_DOWN events.
class TextInputClient {
public:
    virtual bool acceptsText() const = 0;
    /// Typed or composed text, in place of the selection and of any composition.
    virtual void insertText(const QString& text) = 0;
    /// What the input method is still composing; empty when it ends.
    virtual void setComposition(const QString& text) = 0;
    /// In stage coordinates, for the input method's candidate list.
    virtual QRectF caretRect() const = 0;
    /// Whether the input method must neither show nor learn the text.
    virtual bool isSecret() const = 0;

protected:
    ~TextInputClient() = default;
};

} // namespace brisko
