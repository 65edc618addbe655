/*
 * Searches a list and serves its observer's slots without knowing the element type.
 */
#include "framework/core/ArrayList.h"

namespace brisko {

int ArrayListBase::indexOfItem(const ListItem& item) const {
    for (int index = 0; index < length(); ++index) {
        if (itemAt(index) == item)
            return index;
    }
    return -1;
}

void ArrayListBase::updataItemAt(int index) {
    updataItemAtCallBK(index);
}

void ArrayListBase::forgetObserver(const Object* observer) {
    // The owner of this one slot decides for all five, so an observer must have filled it to be
    // forgotten.
    if (addAllCallBK.owner() != observer)
        return;
    itemAddCallBK = {};
    itemRemoveCallBK = {};
    removeAllCallBK = {};
    addAllCallBK = {};
    updataItemAtCallBK = {};
}

} // namespace brisko
