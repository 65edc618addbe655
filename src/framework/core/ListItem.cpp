/*
 * Compares items and reports a read of the wrong type.
 */
#include "framework/core/ListItem.h"

#include <stdexcept>

namespace brisko {

// Types must match first, because `equal` casts both values to one type. Two empty items are
// equal.
bool ListItem::operator==(const ListItem& other) const {
    return type_ == other.type_ && (!type_ || type_->equal(value_.get(), other.value_.get()));
}

void ListItem::throwWrongType() {
    throw std::logic_error("A list item was read as another type than it holds");
}

} // namespace brisko
