/*
 * Builds the face of a card once and refills the same parts for each card shown. `show` resets the
 * optional parts through `clear`, fills the common ones, then branches to hero or equipment
 * details, which share the three stat slots. The experience bar is set at once by `show` and can
 * afterwards be animated by the tween methods. Text sizes follow the scale given to `shrinkTo`.
 */
#include "components/cards/CardPic.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/cards/StarLine.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

constexpr Box BAR{132, 469, 278, 14};
constexpr double BAR_SECONDS = 1;
constexpr double BAR_FILL_DELAY = 0.2;

constexpr double STATS_LEFT = 28;
constexpr double STAT_WIDTH = 130;
/// A lone, short figure looks centred a little right of the middle column.
constexpr double LONE_COLUMN = 1.15;

/// The skill's text grows upwards from the bottom of this box.
constexpr Box SKILL{72, 349, 296, 102};

constexpr Theme::TextStyle NAME_STYLE = Theme::title.colored(Theme::white);
constexpr Theme::TextStyle SKILL_STYLE = Theme::body.withOutline().centered().withMarkup();
constexpr Theme::TextStyle LEVEL_STYLE = Theme::figure.sized(26);
constexpr Theme::TextStyle STAT_STYLE = Theme::heading;

/// The style, large enough to be read at that scale.
Theme::TextStyle readableAt(double scale, const Theme::TextStyle& style) {
    // Dividing by the scale undoes the shrinking: a hint size of 20 at scale 0.5 would ask for at
    // least 40. Rounding up keeps the result from falling below the hint size.
    return style.sized(std::max(style.size, static_cast<int>(std::ceil(Theme::hint.size / scale))));
}

QString badgeOf(int quality) {
    switch (quality) {
    case QualityType::QUALITY_EPIC: return "Art('cardAssets/无双小图标.png')";
    case QualityType::QUALITY_LEGENDARY: return "Art('cardAssets/神小图标.png')";
    default: return {};
    }
}

} // namespace

void CardPic::createChildren() {
    setActualSize(WIDTH, HEIGHT);
    group = add<Group>({.name = "group", .visible = false});
    largeIcon = group->add<DownloadImage>({.name = "largeIcon", .frame = {10, 10, 420, 540}});
    largeIcon->setDefaultSource("Art('cardAssets/blank.png')");
    bg = group->add(Theme::picture(), {.name = "bg"});
    cardname = group->add(Theme::label({}, NAME_STYLE), {.name = "cardname", .frame = {80, 10, 280}});
    qualitystar = group->add<VGroup>({.name = "qualitystar", .frame = {23, 92}}, 0);
    // Makes enough stars for the legendary quality; `show` then reveals as many as the card's
    // quality number.
    CardArt::addPips(*qualitystar, "Art('cardAssets/star.png')", QualityType::QUALITY_LEGENDARY);

    herodetail = group->add<Group>({.name = "herodetail"});
    countryIcon = herodetail->add(Theme::picture(), {.name = "countryIcon", .frame = {0, 0}});
    godIcon = herodetail->add(Theme::picture(), {.name = "godIcon", .frame = {370, 60}});
    attributeIcon = herodetail->add(Theme::picture(), {.name = "attributeIcon", .frame = {360, 0}});
    skillBG = herodetail->add(Theme::picture("Art('cardAssets/skill.png')"), {.name = "skillBG", .frame = {50, 0}});
    skilldesc =
        herodetail->add(Theme::paragraph({}, SKILL_STYLE), {.name = "skilldesc", .frame = {SKILL.x, 0, SKILL.width}});
    // The text is placed by its height from the bottom of the box, so this cap keeps it from
    // climbing above the top.
    skilldesc->setMaxHeight(SKILL.height);

    equipdetail = group->add<Group>({.name = "equipdetail"});
    equipIcon = equipdetail->add(Theme::picture(), {.name = "equipIcon", .frame = {0, 0}});

    cardlv = group->add(Theme::label({}, LEVEL_STYLE), {.name = "cardlv", .frame = {28, 454, 104}});
    const auto bar = group->add<Group>({.frame = BAR});
    // `barWidth` has no upper limit, so the clip hides what exceeds the bar when the experience is
    // more than the level needs.
    bar->setClipRect(QRectF(0, 0, BAR.width, BAR.height));
    barbg = bar->add(Theme::picture("Art('cardAssets/barbg.png')"), {.name = "barbg", .frame = {0, 0, BAR.width}});
    greenbar = bar->add(Theme::picture("Art('cardAssets/greenbar.png')"), {.name = "greenbar", .frame = {0, 0, 1}});

    const auto stat = [this](Theme::Icon icon, const char* iconName, const char* textName) {
        return Stat{group->add(Theme::icon(icon), {.name = iconName, .frame = {0, 497}}),
                    group->add(Theme::label({}, STAT_STYLE), {.name = textName, .frame = {0, 496, 94}})};
    };
    // The order matters: `showHero` fills the slots by position, and `showEquipment` picks one by
    // its number.
    stats_ = {stat(Theme::Icon::Attack, "atkicon", "atktext"), stat(Theme::Icon::Armor, "deficon", "deftext"),
              stat(Theme::Icon::Health, "viticon", "vittext")};
    imgNew = group->add(Theme::picture("Art('cardAssets/new.png')"), {.name = "imgNew", .frame = {322, 296}});
}

// Sizes are worked out from the constant styles, not from the current ones, so repeated calls do
// not add up.
void CardPic::shrinkTo(double scale) {
    setScale(scale);
    Theme::apply(readableAt(scale, NAME_STYLE), *cardname);
    Theme::apply(readableAt(scale, SKILL_STYLE), *skilldesc);
    Theme::apply(readableAt(scale, LEVEL_STYLE), *cardlv);
    for (const Stat& stat : stats_)
        Theme::apply(readableAt(scale, STAT_STYLE), *stat.text);
    // The new size changes the height of the text, so the skill box has to be laid out again.
    showSkill(skilldesc->text());
}

void CardPic::Stat::show(int value, double column) const {
    // The column may be a fraction: 1.15 gives 28 + 1.15 * 130 = 177.5.
    icon->setX(STATS_LEFT + column * STAT_WIDTH);
    icon->setVisible(true);
    text->setX(icon->x() + 38);
    text->setText(QString::number(value));
    text->setVisible(true);
}

void CardPic::clear() {
    for (const Stat& stat : stats_) {
        stat.text->setText("0");
        stat.text->setVisible(false);
        stat.icon->setVisible(false);
    }
    herodetail->setVisible(false);
    equipdetail->setVisible(false);
    imgNew->setVisible(false);
}

void CardPic::show(const Shared<CardData>& card, int newFlag) {
    clear();
    // A tween still running for the previous card would overwrite the width set below.
    Tween::killTweensOf(greenbar);
    cardinfo = card ? card->cardEntityClientInfo : nullptr;
    group->setVisible(cardinfo != nullptr);
    if (!cardinfo)
        return;

    largeIcon->setSource(ResourcePath::getBigCard(cardinfo->largeIcon));
    bg->setSource(CardArt::keyOf(ResourcePath::getHeroQualityEmbedPath, QualityType::table, cardinfo->quality));
    cardname->setText(cardinfo->name);
    cardlv->setText("LV:" + QString::number(cardinfo->level));
    CardArt::showPips(*qualitystar, cardinfo->quality);
    // A card of another kind shows neither detail group, because `clear` has hidden both.
    if (cardinfo->type == CardKind::HERO)
        showHero(*cardinfo);
    else if (cardinfo->type == CardKind::EQUIPMENT)
        showEquipment(*cardinfo);
    greenbar->setWidth(barWidth(expRatio(*cardinfo)));
    imgNew->setVisible(newFlag == 1);
}

void CardPic::showHero(const CardEntityClientInfo& hero) {
    herodetail->setVisible(true);
    attributeIcon->setSource(CardArt::keyOf(ResourcePath::getHeroAttribute, AttributeType::table, hero.heroAttribute));
    countryIcon->setSource(CardArt::keyOf(ResourcePath::getHeroCountry, CountryType::table, hero.heroCountry));
    const QString badge = badgeOf(hero.quality);
    godIcon->setSource(badge);
    // Only epic and legendary heroes have a badge, so the picture is hidden for the others.
    godIcon->setVisible(!badge.isEmpty());
    showSkill(hero.skillInfo);
    int column = 0;
    for (const int value : {hero.attack, hero.armor, hero.health}) {
        stats_[column].show(value, column);
        ++column;
    }
}

void CardPic::showSkill(const QString& skill) {
    skilldesc->setText(skill);
    // The height read next is that of the new text only after this validation.
    skilldesc->validateNow();
    // The box ends at 349 + 102 = 451, so a text 40 high starts at 411, and its backing runs from
    // 409 with a height of 44.
    skilldesc->setY(SKILL.bottom() - skilldesc->height());
    skillBG->setY(skilldesc->y() - 2);
    skillBG->setHeight(skilldesc->height() + 4);
    skillBG->setVisible(!skill.isEmpty());
}

// Equipment shows a single figure: bonus type 2 uses slot 1, the armour, and a type outside 1 to 3
// shows none.
void CardPic::showEquipment(const CardEntityClientInfo& equipment) {
    equipdetail->setVisible(true);
    equipIcon->setSource(CardArt::keyOf(ResourcePath::getEquipMent, EquipType::table, equipment.equipmentType));
    // The bonus types count the stats from 1.
    if (const int bonus = equipment.additionalPropertyType; bonus >= 1 && bonus <= std::ssize(stats_))
        stats_[bonus - 1].show(equipment.additionalValue, LONE_COLUMN);
}

double CardPic::expRatio(const CardEntityClientInfo& card) {
    // The cast avoids integer division, which would turn 50 of 200 into 0 instead of 0.25.
    return card.levelExp > 0 ? static_cast<double>(card.currentExp) / card.levelExp : 0;
}

double CardPic::barWidth(double ratio) const {
    // The bar is at least 1 wide: with a background of 278, a ratio of 0.25 gives 69.5, and 0
    // gives 1. A ratio that is not finite also gives 1.
    return std::isfinite(ratio) ? std::max(ratio * barbg->width(), 1.0) : 1;
}

// Fills the bar from its present width, whatever that is, and announces the end through
// `barTweenOver`.
void CardPic::tweenBarCurrentTo100() {
    Tween::to(greenbar, BAR_SECONDS, {.width = barbg->width(), .delay = BAR_FILL_DELAY})
        .then(this, &CardPic::barTweenOver);
}

void CardPic::tweenBarCurrentToNew(double startRatio) {
    greenbar->setWidth(barWidth(startRatio));
    // The animation ends on a whole width, such as 69 for 69.5, whereas `show` sets the exact one.
    // Without a card it ends at 1.
    Tween::to(greenbar, BAR_SECONDS, {.width = std::trunc(barWidth(cardinfo ? expRatio(*cardinfo) : 0))});
}

void CardPicNew::createChildren() {
    CardPic::createChildren();
    // `HEIGHT` is this class's own 596 here, which leaves 36 under the 560 of the plain face for
    // the stars.
    setActualSize(WIDTH, HEIGHT);
    starLine =
        add<StarLine>({.name = "starLine", .frame = {0, CardPic::HEIGHT}, .horizontalCenter = 0, .visible = false});
}

void CardPicNew::show(const Shared<CardData>& card, int newFlag) {
    CardPic::show(card, newFlag);
    // `cardinfo` is set only from a non-null card, so testing it also covers `card`.
    const Shared<GrowthInfoData> growth = cardinfo ? card->growthInfoData : nullptr;
    starLine->setVisible(growth != nullptr);
    if (growth)
        updateStar(growth->growth, growth->maxGrowth);
}

void CardPicNew::updateStar(int growth, int maxGrowth) {
    starLine->updateLevel(growth, maxGrowth);
}

} // namespace brisko
