#pragma once

#include "components/lists/ImageItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Label;

/// A small card of `CardCreateState`, dim until it is chosen.
class CreateCardItem : public ImageItemRender {
public:
    /// Anything but a card record is taken as none. The record is read through `cardInfo`, not `data`.
    void setData(const ListItem& data) override;
    const Shared<CardEntitySimpleClientInfo>& cardInfo() const { return cardInfo_; }

    void setFun(const Callback<void(CreateCardItem&)>& onChosen) { onChosen_ = onChosen; }
    void setAlphaOn();
    void setAlphaOff();
    void onClick();

    Label* cardName = nullptr;

protected:
    void createChildren() override;

private:
    DisplayObject* picture = nullptr;
    Shared<CardEntitySimpleClientInfo> cardInfo_;
    Callback<void(CreateCardItem&)> onChosen_;
};

} // namespace brisko
