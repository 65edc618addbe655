#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class GmMapGroup;

/// The tree of game-master commands: a group for each kind, in the order in which the kinds first occur.
class GmFuncList : public Group {
public:
    /// Makes the group of the command's kind, unless there is one.
    void addHeadItem(const Shared<GmFuncInfoData>& command);
    void addSubItem(const Shared<GmFuncInfoData>& command);
    void clear();

    /// The scroller's frame.
    void setViewX(int x);
    void setViewY(int y);
    void setViewW(int width);
    void setViewH(int height);

private:
    void createChildren() override;
    GmMapGroup* groupOf(const GmFuncInfoData& command) const;

    AdvanceScroller* ListScroller = nullptr;
    Group* mainGroup = nullptr;
};

} // namespace brisko
