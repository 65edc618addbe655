#include "components/text/FormItem.h"

#include "framework/ui/controls/Label.h"
#include "framework/utils/Markup.h"

namespace brisko {
namespace {

constexpr double HEIGHT = 22;

} // namespace

void FormItem::setStylekind(int kind) {
    line_->setStylekind(kind);
    line_->setHtml(true); // Some kinds switch markup off.
    invalidateProperties();
}

void FormItem::change(QString& property, const QString& value) {
    if (std::exchange(property, value) != value)
        invalidateProperties();
}

void FormItem::createChildren() {
    line_ = add<Label>();
}

void FormItem::commitProperties() {
    line_->setText(fillPlaceholders("<font color='{0}'>{1}  </font><font color='{2}'>{3}</font>",
                                    {labelColor_, label_, valueColor_, value_}));
    line_->validateNow();
    invalidateDisPlayList();
}

void FormItem::measure() {
    setMeasuredWidth(line_->width());
    setMeasuredHeight(HEIGHT);
}

void FormItem::updateDisplayList() {
    Component::updateDisplayList();
    if (isSet(explicitWidth()))
        line_->setActualSize(width(), height());
}

} // namespace brisko
