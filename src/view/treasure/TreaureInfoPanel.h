#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Label;
class PlunderPanel;
class TreasureDetail;

/// The pop-up of one piece, and the way to the players who can be plundered for it.
class TreaureInfoPanel : public BaseView, public IResponder {
public:
    /// Shows the count at once, and asks the server for the name and the picture.
    void setData(const Shared<PieceClientInfoData>& piece);
    /// Takes the count of the piece on show from a newer list of the treasure's pieces.
    void showHeld(const List<PieceClientInfoData>& pieces);
    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showCount();
    void onPlunderClosed();
    void showDetail(const QString& name, const QString& description, const QString& picture);
    void plunder();
    void close();

    /// Every such pop-up hears the answer, so they share the piece that was asked about.
    static inline Shared<PieceClientInfoData> Piecedata_;
    TreasureDetail* treasureDetail = nullptr;
    Label* pieceNum = nullptr;
    PlunderPanel* plunderPanel = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
