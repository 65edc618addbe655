#pragma once

#include "framework/ui/core/Component.h"
#include "model/records/RecordsFwd.h"
#include "model/weibo/Global.h"

#include <optional>

namespace brisko {

class Button;
class Label;

/// The controls of one microblog service. None of them changes what it shows: that takes a new list.
class ShareWeiItem : public Component {
public:
    /// Shows the two records.
    void updateData();

    /// Nothing for a service that the operator's settings do not name; it can be neither bound nor claimed.
    std::optional<WeiboData> weiBoData;
    Shared<WeiboInfoData> weiBoInfoData;

private:
    void createChildren() override;
    void bind();
    void share();
    void claim();

    Label* nameLabel = nullptr;
    Label* shareLabel = nullptr;
    Label* stateLabel = nullptr;
    Button* bindButton = nullptr;
    Button* changeBindButton = nullptr;
    Button* shareButton = nullptr;
    Button* rewardButton = nullptr;
};

} // namespace brisko
