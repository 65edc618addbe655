/*
 * Shows a card's full data in a pop-up window that the message bus drives. createChildren() builds
 * the labels and only then signs on with the mediator; a GC_CARD_DETAIL notice then goes through
 * handleResponder() to open(), which fills the sheet and shows it. update() rewrites the common
 * fields from the card and hides the hero-only parts for other cards. Label names matter here,
 * since six of them are also the ends of language keys.
 */
#include "view/cards/CardDataDetail.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr int GEMS = 6;

/// The entry with both figures, or its twin "…1" for a card that has no such limit.
QString progress(const QString& entry, int reached, int limit) {
    // With levelTime, 2 of 5 uses the entry with both numbers; a limit of 0 uses
    // "CardDetail.levelTime1", and the count reached is dropped.
    return limit > 0 ? tr(entry, reached, limit) : tr(entry + "1");
}

} // namespace

void CardDataDetail::createChildren() {
    const auto window = add(Theme::popUp(tr("CardDetail.title"), {608, 810}, {this, &CardDataDetail::close}));
    // The name given here becomes the label's name(), which showFightingValues() reads back for
    // the six figures.
    const auto line = [&](const char* name, double x, double y) {
        return window->add(Theme::label(), {.name = name, .frame = {x, y, 250}});
    };

    smallCard = window->add<DownloadImage>({.name = "smallCard", .frame = {44, 92, 112, 112}});
    cardName = window->add(Theme::label({}, Theme::heading.sized(30)), {.name = "cardName", .frame = {180, 82, 310}});
    starGroup = window->add<HGroup>({.name = "starGroup", .frame = {182, 134}}, 2);
    CardArt::addPips(*starGroup, "Art('cardAssets/宝石.png')", GEMS);
    heroAttribute = window->add(Theme::picture(), {.name = "heroAttribute", .frame = {494, 86}});
    level = window->add(Theme::label({}, Theme::figure), {.name = "level", .frame = {180, 174, 310}});

    window->add(Theme::panel(Theme::Panel::Inset), {.frame = {28, 226, 552, 92}});
    curExp = line("curExp", 46, 234);
    window->add(Theme::label(tr("CardDetail.composeState")), {.frame = {320, 234}});
    composeState = window->add(Theme::label(), {.name = "composeState", .frame = {430, 234, 140}});
    levelTime = line("levelTime", 46, 272);
    levelBreak = line("levelBreak", 320, 272);

    window->add(Theme::panel(Theme::Panel::Inset), {.frame = {28, 328, 552, 148}});
    window->add(Theme::icon(Theme::Icon::Attack), {.frame = {44, 338}});
    window->add(Theme::icon(Theme::Icon::Armor), {.frame = {44, 382}});
    window->add(Theme::icon(Theme::Icon::Health), {.frame = {44, 426}});
    // The order has to match the value list in showFightingValues(), which pairs labels and values
    // by position alone.
    fightingValues = {line("attack", 90, 339),       line("attackGrowth", 320, 339), line("armor", 90, 383),
                      line("armorGrowth", 320, 383), line("health", 90, 427),        line("healthGrowth", 320, 427)};

    const auto addNote = [&](const char* name, double top, const char* headingName, const char* textName) {
        const auto note = window->add<Group>({.name = name, .frame = {28, top}});
        note->add(Theme::panel(Theme::Panel::Paper), {.frame = {0, 0, 552, 108}});
        return std::tuple(
            note,
            note->add(Theme::label({}, Theme::inkHeading.sized(22)), {.name = headingName, .frame = {18, 6, 516}}),
            note->add(Theme::paragraph({}, Theme::ink.sized(20).withMarkup()),
                      {.name = textName, .frame = {18, 38, 516, 64}}));
    };
    // This group is never switched off, so its pointer is dropped; update() needs the skill
    // group's to hide it.
    std::tie(std::ignore, sacrificeType, sacrificeInfo) =
        addNote("sacrificeGroup", 486, "sacrificeType", "sacrificeInfo");
    std::tie(skillGroup, skillName, skillInfo) = addNote("skillGroup", 602, "skillName", "skillInfo");

    window->add(Theme::button(tr("CardInfo.close"), {this, &CardDataDetail::close}),
                {.name = "closeButton", .frame = {204, 718}});
    // Comes last because a notice writes to the labels, which must all exist by then.
    mediator_.initialized(this);
}

BusInterests CardDataDetail::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_DETAIL};
}

// Each message that listResponderinterests() lists needs its line here to have an effect.
void CardDataDetail::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CARD_DETAIL, this, &CardDataDetail::open);
}

void CardDataDetail::open(const Shared<CardDetail>& card) {
    // An empty answer leaves the sheet as it is, shown or hidden, with its former card.
    if (!card)
        return;
    update(*card);
    setVisible(true);
}

void CardDataDetail::update(const CardDetail& card) {
    smallCard->setSource(ResourcePath::getSmallCard(card.largeIcon));
    cardName->setText(card.name);
    CardArt::showPips(*starGroup, card.quality);
    levelTime->setText(progress("CardDetail.levelTime", card.evolutionTimes, card.maxEvolutionTimes));
    levelBreak->setText(progress("CardDetail.levelBreak", card.breakLevel, card.maxBreakLevel));
    level->setText(tr("CardDetail.level", card.level, card.maxLevel));
    composeState->setText(QString::number(card.composeState));
    curExp->setText(tr("CardDetail.curExp", card.currentExp, card.levelExp));
    showFightingValues(card);
    sacrificeType->setText(tr("CardDetail.sacrificeType", CardArt::sacrificeName(card.sacrificeType)));
    sacrificeInfo->setText(CardArt::sacrificeNote(card.sacrificeType));

    const bool isHero = card.type == CardKind::HERO;
    heroAttribute->setVisible(isHero);
    skillGroup->setVisible(isHero);
    // The skill labels keep the last hero's text, which stays unseen while the group is hidden.
    if (!isHero)
        return;
    // An attribute without a name in the table gets an empty source instead of a path to a
    // picture; a known 3 gives "Art('cardAssets/3.png')".
    const bool known = !CardArt::nameOf(AttributeType::table, card.heroAttribute).isEmpty();
    heroAttribute->setSource(known ? QStringLiteral("Art('cardAssets/%1.png')").arg(card.heroAttribute) : QString());
    skillName->setText(tr("CardDetail.skill", card.skillName));
    skillInfo->setText(card.skillInfo);
}

// Walks the labels in step with the values. An attackGrowth of 12 looks up
// "CardDetail.attackGrowth" with "12"; a 0 is shown as "---".
void CardDataDetail::showFightingValues(const CardDetail& card) {
    auto label = fightingValues.begin();
    for (const int value :
         {card.attack, card.attackGrowth, card.armor, card.armorGrowth, card.health, card.healthGrowth}) {
        // Each label is named after its language entry.
        (*label)->setText(tr("CardDetail." + (*label)->name(), value == 0 ? "---" : QString::number(value)));
        ++label;
    }
}

} // namespace brisko
