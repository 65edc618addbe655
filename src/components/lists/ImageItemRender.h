#pragma once

#include "components/DownloadImage.h"
#include "framework/ui/containers/IItemRender.h"

namespace brisko {

/// A downloaded picture as the row of a list.
class ImageItemRender : public DownloadImage, public IItemRender {
public:
    static constexpr EventType<> DATA_CHANGE{"dataChange"};

    using DownloadImage::DownloadImage;

    void setData(const ListItem& data) override {
        if (data == this->data())
            return;
        IItemRender::setData(data);
        dispatchEvent(DATA_CHANGE);
    }
};

} // namespace brisko
