/*
 * Lists the referred players as rows, or shows a placard when there are none. updataSpreadList
 * hands the whole list to the data group, whose rows are SpreaderRankItemRender objects. A row's
 * createChildren makes its labels, and draw only rewrites their texts from the player's record.
 */
#include "view/spreader/SpreaderListPanel.h"

#include "components/lists/Placard.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "view/spreader/SpreaderLayout.h"

namespace brisko {
namespace {

class SpreaderRankItemRender : public Row<SpreadUserData> {
    void createChildren() override {
        add(Theme::panel(Theme::Panel::Row), {.name = "commonBg", .frame = {0, 0, SpreaderLayout::blockWidth, 120}});
        add(Theme::pictogram("captain"), {.frame = {16, 20, 80, 80}});
        nickNameLable = addField("nickNameLable", tr("spreader.captain"), {108, 22, 300}, Theme::heading.sized(22));
        levelLable = addField("levelLable", tr("spreader.level"), {412, 22, 160});
        provideJFLable = addField("provideJFLable", tr("spreader.pointsBrought"), {108, 68, 220});
        stoneLable = addField("stoneLable", tr("spreader.recharged"), {332, 68, 240});
    }

    /// A caption and, in the rest of the frame, its value.
    Label* addField(const char* name, const QString& caption, const Box& frame,
                    const Theme::TextStyle& style = Theme::figure) {
        auto* label = add(Theme::label(caption, Theme::hint.sized(22)), {.frame = {frame.x, frame.y}});
        // The caption's width depends on its translated text, so the label is laid out at once,
        // before width() is read below. A caption 60 wide in the frame {108, 22, 300} puts the
        // value at x 168 with 240 left for it.
        label->validateNow();
        return add(Theme::label({}, style),
                   {.name = name, .frame = {frame.x + label->width(), frame.y, frame.width - label->width()}});
    }

    // An item that holds no player record is dropped here, so it does not reach draw, and the row
    // keeps its former texts.
    void setData(const ListItem& item) override {
        if (item.is<Shared<SpreadUserData>>())
            Row::setData(item);
    }

    void draw(const SpreadUserData& player) override {
        nickNameLable->setText(player.name);
        levelLable->setText(QString::number(player.level));
        provideJFLable->setText(QString::number(player.record));
        stoneLable->setText(QString::number(player.chargeDiamond));
    }

    Label* nickNameLable = nullptr;
    Label* levelLable = nullptr;
    Label* provideJFLable = nullptr;
    Label* stoneLable = nullptr;
};

} // namespace

void SpreaderListPanel::createChildren() {
    popularizeListDataGroup = add<AdvanceScroller>({.name = "allScroller", .frame = SpreaderLayout::page})
                                  ->add(Theme::list(), {.name = "popularizeListDataGroup"})
                                  ->rows<SpreaderRankItemRender>();
    // Starts hidden, so that the page does not claim an empty list before the first reply has
    // come.
    nobody = add<Placard>({.name = "nobody", .frame = {70, 310}, .visible = false}, "horn", tr("spreader.nobody"));
}

void SpreaderListPanel::updataSpreadList(const List<SpreadUserData>& players) {
    popularizeListDataGroup->setItems(players);
    nobody->setVisible(players.empty());
}

} // namespace brisko
