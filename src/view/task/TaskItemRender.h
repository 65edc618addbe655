#pragma once

#include "framework/ui/containers/ItemRender.h"

namespace brisko {

class BitmapImage;
class Button;
class GraphicNumber;
class Label;
class Reel;
class TaskLayer;
class ViewStack;
struct QuestBossDetailInfoData;
struct QuestDetailInfoData;

/// A row of a mission: an ordinary quest with its reel, or the boss. The kind of its record decides which.
class TaskItemRender : public ItemRender {
public:
    void setData(const ListItem& item) override;
    /// Chooses the view behind the row, which differs from city to city.
    void showWatersOf(int cityId);

    Reel* spin = nullptr;

private:
    void createChildren() override;
    void addFigures();
    void addFaces();

    template <class Quest>
    void drawCommon(const Quest& quest);
    void drawQuest(const QuestDetailInfoData& quest);
    void drawBoss(const QuestBossDetailInfoData& boss);

    /// The screen for which the request was sent, or null when the tap is ignored.
    TaskLayer* sendRequest();
    void executeWithReel();

    int questId_ = 0;
    BitmapImage* bg1 = nullptr;
    BitmapImage* bg2 = nullptr;
    Label* taskId = nullptr;
    Label* taskName = nullptr;
    Label* taskDiff = nullptr;
    Label* taskDesc = nullptr;
    GraphicNumber* taskrequire = nullptr;
    GraphicNumber* taskRewardXp = nullptr;
    GraphicNumber* taskRewardMoney = nullptr;
    Label* completePercent = nullptr;
    ViewStack* Vstack = nullptr;

    Group* normalmission = nullptr;
    BitmapImage* taskProgressBg = nullptr;
    BitmapImage* taskProgress = nullptr;
    Button* execute = nullptr;

    Group* bossmission = nullptr;
    BitmapImage* BOSSimg = nullptr;
    Label* bossdesc = nullptr;
    Button* executeBOSS = nullptr;
};

} // namespace brisko
