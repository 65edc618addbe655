#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

/// A row of the microblog list. It builds its controls anew for each record.
class WeiBoBtnItemRender : public Row<WeiboInfoData> {
    void createChildren() override;
    void draw(const WeiboInfoData& info) override;

    Ref<BitmapImage> bg;
};

} // namespace brisko
