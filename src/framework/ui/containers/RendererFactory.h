#pragma once

#include "platform/core/Object.h"

namespace brisko {

class DisplayObject;

/// Makes the rows of a `DataGroup`.
class RendererFactory : public Object {
public:
    /// A new display object that is also an `IItemRender`.
    virtual Ref<DisplayObject> newInstance() const = 0;

    /// `maker` is kept for as long as the factory, so it must not capture a bare `this`.
    template <class Maker>
    static Ref<RendererFactory> from(Maker maker) {
        struct Factory : RendererFactory {
            explicit Factory(Maker maker) : maker(std::move(maker)) {}
            Ref<DisplayObject> newInstance() const override { return maker(); }
            Maker maker;
        };
        return make<Factory>(std::move(maker));
    }
};

} // namespace brisko
