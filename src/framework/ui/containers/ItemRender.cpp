/*
 * Stores a changed item before announcing it, so listeners read the new one.
 */
#include "framework/ui/containers/ItemRender.h"

namespace brisko {

void ItemRender::setData(const ListItem& item) {
    if (item == data())
        return;
    IItemRender::setData(item);
    dispatchEvent(DATA_CHANGE);
}

} // namespace brisko
