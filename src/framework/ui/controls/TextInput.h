#pragma once

#include "framework/ui/controls/Label.h"

namespace brisko {

/// A line of plain text that the player edits, in the middle of its height. Each edit raises `Event::CHANGE`.
class TextInput : public Label {
public:
    using Label::Label;

    bool editable() const { return editable_; }
    void setEditable(bool editable);
    /// Matters only while the text is not editable.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);

    /// The characters that may be typed; see `CharacterSet`.
    QString restrict() const;
    void setRestrict(const QString& pattern);
    int maxChars() const;
    void setMaxChars(int count);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool masked);
    void setAutoWordWrap(bool wrap);

protected:
    void init() override;
    void createChildren() override;
    void commitProperties() override;

    virtual void onEdited();

private:
    void changeAccess(bool& property, bool value);

    bool editable_ = true;
    bool selectable_ = true;
    bool accessChanged_ = true;
};

} // namespace brisko
