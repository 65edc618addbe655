/*
 * Shows label and value as one line of markup. The setters only store and invalidate.
 * `commitProperties` then rebuilds the text, `measure` reports its width, and `updateDisplayList`
 * applies an explicit size.
 */
#include "components/text/FormItem.h"

#include "framework/ui/controls/Label.h"
#include "framework/utils/Markup.h"

namespace brisko {
namespace {

constexpr double HEIGHT = 22;

} // namespace

void FormItem::setStylekind(int kind) {
    line->setStylekind(kind);
    line->setHtml(true); // Some kinds switch markup off.
    invalidateProperties();
}

void FormItem::change(QString& property, const QString& value) {
    if (std::exchange(property, value) != value)
        invalidateProperties();
}

void FormItem::createChildren() {
    line = add<Label>();
}

void FormItem::commitProperties() {
    line->setText(fillPlaceholders("<font color='{0}'>{1}  </font><font color='{2}'>{3}</font>",
                                   {labelColor_, label_, valueColor_, value_}));
    // Updates the line at once, so that `measure` reads the width of the new text.
    line->validateNow();
    invalidateDisPlayList();
}

void FormItem::measure() {
    setMeasuredWidth(line->width());
    setMeasuredHeight(HEIGHT);
}

void FormItem::updateDisplayList() {
    Component::updateDisplayList();
    // Without an explicit width the line keeps its own, which is what `measure` reports.
    if (isSet(explicitWidth()))
        line->setActualSize(width(), height());
}

} // namespace brisko
