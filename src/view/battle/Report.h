#pragma once

#include "framework/ui/containers/Group.h"
#include "view/battle/BattleRecord.h"

namespace brisko {

class BitmapImage;
class DataGroup;
class Label;
class QuibScroller;

/// The two lineups of the last battle side by side, over its result.
class Report : public Group {
public:
    /// Leaves the report as hidden as it is.
    void refresh(bool isWin, const QString& selfName, const QString& enemyName, int selfLevel, int enemyLevel,
                 const List<ReportRow>& selfRows, const List<ReportRow>& enemyRows);
    /// The lists keep their rows.
    void clear();
    void show();
    void close();

private:
    void createChildren() override;

    BitmapImage* win = nullptr;
    BitmapImage* lose = nullptr;
    Label* txtSelfName = nullptr;
    Label* txtEnemyName = nullptr;
    Label* txtSelfLevel = nullptr;
    Label* txtEnemyLevel = nullptr;
    QuibScroller* scroller = nullptr;
    DataGroup* selfPetList = nullptr;
    DataGroup* enemyPetList = nullptr;
};

} // namespace brisko
