#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class Label;
class Placard;
class PlunderItemRender;

/// The players who hold a piece, on a page that covers the screen.
class PlunderPanel : public BaseView, public IResponder {
public:
    const Shared<PieceClientInfoData>& data() const { return data_; }
    /// Asks for the piece's holders. No piece changes nothing.
    void setData(const Shared<PieceClientInfoData>& piece);
    QString pieceName() const;
    void setPieceName(const QString& name);
    void refresh();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showOwners(const List<FriendSimpleInfoEntity>& owners);
    void givePiece(PlunderItemRender& row);

    Shared<PieceClientInfoData> data_;
    const Ref<ArrayList<Shared<FriendSimpleInfoEntity>>> ownerItemList =
        make<ArrayList<Shared<FriendSimpleInfoEntity>>>();
    Label* pieceNamelbl = nullptr;
    AdvanceScroller* itemScroller = nullptr;
    Placard* nobody = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
