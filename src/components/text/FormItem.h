/*
 * Keeps four strings that end up in one inner label, whose text is rebuilt at the next commit
 * after one of them changes.
 */
#pragma once

#include "framework/ui/core/Component.h"

namespace brisko {

class Label;

/// A label and its value on one line, each in its own colour ("#rrggbb"). Both are markup.
class FormItem : public Component {
public:
    explicit FormItem(const QString& label = {}) : label_(label) {}

    const QString& label() const { return label_; }
    void setLabel(const QString& label) { change(label_, label); }
    const QString& labelColor() const { return labelColor_; }
    void setLabelColor(const QString& color) { change(labelColor_, color); }
    const QString& value() const { return value_; }
    void setValue(const QString& value) { change(value_, value); }
    const QString& valueColor() const { return valueColor_; }
    void setValueColor(const QString& color) { change(valueColor_, color); }
    // Works on the inner line directly, so it may be called only once `createChildren` has run.
    void setStylekind(int kind);

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

private:
    // Stores the value and invalidates only when it differs, so setting the same text again costs
    // no rebuild.
    void change(QString& property, const QString& value);

    // Null until `createChildren` has run.
    Label* line = nullptr;
    QString label_;
    QString labelColor_ = QStringLiteral("#ffad2b");
    QString value_;
    QString valueColor_ = QStringLiteral("#ffffff");
};

} // namespace brisko
