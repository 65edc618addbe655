/*
 * Resets a row to no data, no host and index -1, while its selected flag stays as it was.
 */
#include "framework/ui/containers/IItemRender.h"

#include "platform/display/DisplayObject.h"

namespace brisko {

IItemRender::IItemRender() = default;
IItemRender::~IItemRender() = default;

void IItemRender::setHost(DisplayObject* host) {
    host_ = host;
}

void IItemRender::dispose() {
    data_ = {};
    host_ = nullptr;
    index_ = -1;
}

} // namespace brisko
