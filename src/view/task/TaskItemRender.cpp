/*
 * Draws one mission row and sends the request to carry out its quest. setData looks at the
 * record's type and goes to drawQuest or drawBoss; each picks its face in the view stack and
 * leaves the fields common to both to drawCommon, which also keeps the quest id. A tap goes
 * through sendRequest, which takes the city and mission from the TaskLayer; for an ordinary quest
 * that screen then plays the reel. showWatersOf reads the row's record and index, so it must
 * follow setData.
 */
#include "view/task/TaskItemRender.h"

#include "components/Theme.h"
#include "components/effects/Reel.h"
#include "components/figures/GraphicNumber.h"
#include "framework/ui/containers/ViewStack.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/QuestMessages.h"
#include "services/sound/SoundManager.h"
#include "shell/ViewManager.h"
#include "view/task/TaskLayer.h"

#include <algorithm>

namespace brisko {

namespace {

/// There are panoramas of this many cities, each with one for every quest of a mission and a last for its boss.
constexpr unsigned PAINTED_CITIES = 5;
constexpr int PAINTED_QUESTS = 4;

// The progress bar, the boss's notice and the percentage all take their place from this box.
constexpr Box BAR{18, 178, 424, 28};
constexpr double BAR_INSET = 2;
constexpr Box BUTTON{452, 250, 154, 76};

// Gives null for any other attribute, on which drawBoss leaves the picture as it was.
const char* attributePicture(int attribute) {
    switch (attribute) {
    case AttributeType::ATTRIBUTE_TIAN: return "Art('taskAssets/taskcomplete/天.png')";
    case AttributeType::ATTRIBUTE_DI: return "Art('taskAssets/taskcomplete/地.png')";
    case AttributeType::ATTRIBUTE_REN: return "Art('taskAssets/taskcomplete/人.png')";
    default: return nullptr;
    }
}

} // namespace

void TaskItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 340);
    bg1 = add(Theme::picture(), {.name = "bg1", .frame = {6, 6}});
    bg2 = add(Theme::picture(), {.name = "bg2"});
    taskId = add(Theme::label({}, Theme::heading.centered()), {.name = "taskId", .frame = {16, 16, 90}});
    taskName = add(Theme::label({}, Theme::title.sized(28)), {.name = "taskName", .frame = {120, 15, 330}});
    taskName->setAlign(TextAlign::Left);
    taskDiff =
        add(Theme::label({}, Theme::body.withOutline().centered()), {.name = "taskDiff", .frame = {456, 13, 146}});
    taskDesc = add(Theme::paragraph({}, Theme::ink.sized(20)), {.name = "taskDesc", .frame = {20, 213, 424, 60}});
    addFigures();
    addFaces();
    completePercent = add(Theme::label({}, Theme::heading.sized(20).centered()),
                          {.name = "completePercent", .frame = {BAR.x, BAR.y, BAR.width}});
}

void TaskItemRender::addFigures() {
    add(Theme::label(tr("TaskItemRender.reward")), {.name = "reward", .frame = {32, 286}});
    add(Theme::icon(Theme::Icon::Xp), {.name = "xp", .frame = {98, 281}});
    taskRewardXp = add<GraphicNumber>({.name = "taskRewardXp", .frame = {142, 288}});
    add(Theme::icon(Theme::Icon::Gold), {.frame = {250, 281}});
    taskRewardMoney = add<GraphicNumber>({.name = "taskRewardMoney", .frame = {294, 288}});
    add(Theme::label(tr("TaskItemRender.cost"), Theme::inkHeading.sized(22)), {.frame = {468, 210}});
    add(Theme::icon(Theme::Icon::Vim), {.frame = {516, 205}});
    taskrequire = add<GraphicNumber>({.name = "taskrequire", .frame = {556, 212}});
}

void TaskItemRender::addFaces() {
    Vstack = add<ViewStack>({.name = "Vstack"});

    normalmission = Vstack->add<Group>({.name = "normalmission"});
    spin = normalmission->add<Group>({.name = "spincontainer", .frame = {475, 62}})->add<spinx4>({.name = "spin"});
    normalmission->add(Theme::picture("Art('taskAssets/reel/case.png')"), {.frame = {459, 46}});
    taskProgressBg = normalmission->add(Theme::barTrack(), {.name = "taskProgressBg", .frame = BAR});
    taskProgress =
        normalmission->add(Theme::barFill(Theme::Fill::Green), {.name = "taskProgress", .frame = BAR.inset(BAR_INSET)});
    // The two faces' buttons share a place but not a handler: this one starts the reel once the
    // request is out, the boss's only sends it.
    execute = normalmission->add(
        Theme::button(tr("TaskItemRender.execute"), {this, &TaskItemRender::executeWithReel}, Theme::Tint::Brass),
        {.name = "execute", .frame = BUTTON});

    bossmission = Vstack->add<Group>({.name = "bossmission"});
    bossmission->add(Theme::picture("Art('taskAssets/taskcomplete/字框.png')"), {.name = "BOSSBG", .frame = {459, 46}});
    BOSSimg = bossmission->add(Theme::picture(), {.name = "BOSSimg", .frame = {487, 74}});
    bossmission->add(Theme::panel(Theme::Panel::Plate), {.frame = {BAR.x, BAR.y - 6, BAR.width, 38}});
    bossdesc = bossmission->add(Theme::label({}, Theme::figure.sized(20).centered()),
                                {.name = "bossdesc", .frame = {BAR.x, BAR.y - 1, BAR.width}});
    executeBOSS = bossmission->add(
        Theme::button(tr("TaskItemRender.executeBoss"), {this, &TaskItemRender::sendRequest}, Theme::Tint::Red),
        {.name = "executeBOSS", .frame = BUTTON});
}

void TaskItemRender::setData(const ListItem& item) {
    ItemRender::setData(item);
    // An item that is neither a boss nor empty is read as an ordinary quest, so no third kind may
    // be passed. An empty item leaves the former contents on the row.
    if (item.is<Shared<QuestBossDetailInfoData>>())
        drawBoss(*item.record<QuestBossDetailInfoData>());
    else if (item)
        drawQuest(*item.record<QuestDetailInfoData>());
}

void TaskItemRender::showWatersOf(int cityId) {
    // Cities beyond the fifth reuse the pictures: 5 gives 5, 6 gives 1 and 7 gives 2. The unsigned
    // arithmetic keeps the remainder from going negative, so a city id of 0 wraps round and still
    // gives 1.
    const unsigned city = (static_cast<unsigned>(cityId) - 1) % PAINTED_CITIES + 1;
    // Views count from 0 here and from 1 in the file name. In city 7, the quest at index 5 has
    // view 1 and loads 2-2.jpg; a boss has view 4, whatever its index, and loads 2-5.jpg.
    const int view = data().is<Shared<QuestBossDetailInfoData>>() ? PAINTED_QUESTS : index() % PAINTED_QUESTS;
    bg1->setSource(QStringLiteral("Art('taskAssets/panorama/%1-%2.jpg')").arg(city).arg(view + 1));
}

// Serves both record types because they name these fields alike; a field read here must exist in
// both.
template <class Quest>
void TaskItemRender::drawCommon(const Quest& quest) {
    questId_ = quest.questId;
    taskId->setText(quest.questIndex);
    taskName->setText(quest.questName);
    taskDiff->setText(tr("TaskItemRender.taskdiff", quest.questDiff));
    taskDesc->setText(quest.questDesc);
    taskrequire->setValue(quest.vimCost);
    taskRewardXp->setValue(quest.expReward);
    taskRewardMoney->setValue(quest.moneyReward);
}

void TaskItemRender::drawQuest(const QuestDetailInfoData& quest) {
    const int percent = std::clamp(quest.score, 0, 100);
    bg2->setSource("Art('taskAssets/questRow.png')");
    completePercent->setVisible(true);
    completePercent->setText(tr("TaskItemRender.complete", percent));
    Vstack->setSelectedChild(normalmission);
    drawCommon(quest);
    // The fill lies 2 inside the track at each end. With a track 424 wide, 35 percent gives 0.35 *
    // 420 = 147, and 0 percent gives the minimum of 1.
    taskProgress->setWidth(std::max(percent / 100.0 * (taskProgressBg->width() - 2 * BAR_INSET), 1.0));
    execute->setEnabled(quest.viewable != 0);
}

void TaskItemRender::drawBoss(const QuestBossDetailInfoData& boss) {
    bg2->setSource("Art('taskAssets/bossRow.png')");
    completePercent->setVisible(false);
    Vstack->setSelectedChild(bossmission);
    drawCommon(boss);
    executeBOSS->setEnabled(boss.viewable != 0);
    if (const char* picture = attributePicture(boss.bossAttribute))
        BOSSimg->setSource(picture);
    bossdesc->setText(boss.attributeNotice);
}

TaskLayer* TaskItemRender::sendRequest() {
    // The sound comes before the checks, so an ignored tap is heard too.
    SoundManager::getInstance().playEffectSound("execute.mp3");
    ViewManager& views = ViewManager::getInstance();
    // Ignoring taps while this row's reel turns keeps the quest from being sent again in mid-spin.
    if (spin->isRunning() || views.currentView() != ViewType::TASK)
        return nullptr;
    auto* screen = views.getView<TaskLayer>(ViewType::TASK);
    if (screen)
        QuestCGMessage::CG_QUEST_EXEC_NEW(screen->cityId, screen->missionId, questId_);
    return screen;
}

// The reel starts only if a request went out; null means that the tap was ignored or the screen
// was not found.
void TaskItemRender::executeWithReel() {
    if (TaskLayer* screen = sendRequest()) {
        screen->playSpin(spin);
        screen->spinisrunning();
    }
}

} // namespace brisko
