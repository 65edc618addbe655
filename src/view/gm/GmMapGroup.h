#pragma once

#include "framework/ui/containers/VGroup.h"
#include "model/records/RecordsFwd.h"

#include <deque>

namespace brisko {

class BitmapImage;
class Label;

/// The game-master commands of one kind, under a title that folds them away. It makes one entry at a time, so that a
/// long list does not hold up a frame.
class GmMapGroup : public Component {
public:
    explicit GmMapGroup(const Shared<GmFuncInfoData>& head) : gmfuncMapHead(head) {}

    void addItem(const Shared<GmFuncInfoData>& command);
    /// Commands that still wait for their entry do not count.
    bool isContain(const GmFuncInfoData& command) const;

    bool isOpen() const { return isOpen_; }
    void setIsOpen(bool open);
    void toggle() { setIsOpen(!isOpen_); }

    /// The first command of the kind.
    const Shared<GmFuncInfoData> gmfuncMapHead;
    Label* groupLabel = nullptr;

private:
    void createChildren() override;
    void createNextEntry();
    void fitHeight();

    BitmapImage* flagIcon = nullptr;
    Ref<VGroup> entries;
    std::deque<Shared<GmFuncInfoData>> queue_;
    bool creating_ = false;
    bool isOpen_ = false;
};

} // namespace brisko
