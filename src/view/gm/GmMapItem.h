/*
 * Declares an entry that holds one command and reports when its own creation is done, which
 * GmMapGroup waits for before it makes the next.
 */
#pragma once

#include "framework/ui/core/Component.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Label;

/// One command of the game-master tree. A tap picks it.
class GmMapItem : public Component {
public:
    static constexpr EventType<> CreationCompleteEvent{"creationComplete"};

    // Null until setItem() has been called, so isContain() relies on each entry getting its
    // command right after it is added.
    const Shared<GmFuncInfoData>& item() const { return item_; }
    void setItem(const Shared<GmFuncInfoData>& command);

private:
    void createChildren() override;
    void commitProperties() override;
    void creationCompleteHandler() override { dispatchEvent(CreationCompleteEvent); }
    void drawHighlight(bool lit);
    void pick();

    Shared<GmFuncInfoData> item_;
    Label* funcName = nullptr;
};

} // namespace brisko
