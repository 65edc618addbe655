/*
 * Builds a pop-up of check boxes for kinds and qualities and radio buttons for the order, and
 * sends the player's choice on OK. Opening it sends a query; the answer comes back as a
 * GC_SELECT_POLICY notice, from which showPolicy fills the controls. What OK sends depends on the
 * mode that the opener left in state_. Captions, ticks and the order are matched to the controls
 * by position alone, so the order in which createChildren makes them must agree with the policy's
 * lists.
 */
#include "components/cards/SortPanel.h"

#include "components/Theme.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/utils/Markup.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"

#include <algorithm>

namespace brisko {

namespace {

/// A titled well whose controls stand in columns.
Group* addSection(Group& window, const char* name, const QString& title, double top, double height) {
    window.add(Theme::label(title, Theme::figure.sized(24)), {.frame = {34, top}});
    window.add(Theme::panel(Theme::Panel::Inset), {.frame = {26, top + 38, 556, height}});
    return window.add<Group>({.name = name, .frame = {34, top + 44}});
}

/// The place of the section's next control.
Box nextCell(const Group& section, int columns, double rowHeight) {
    // The children already in the section give the next free cell, so this must be asked before
    // the new control is added. With 4 columns and a row height of 64, the fifth control has index
    // 4 and lands at x 0, y 64.
    const int index = section.numChildren();
    const int row = index / columns;
    return {540.0 / columns * (index % columns), rowHeight * row};
}

// Lists of different length are allowed: controls beyond the last caption keep the text they have.
// Captions are escaped because labels read markup.
template <class Control>
void showCaptions(const std::vector<Control*>& controls, const List<Str>& captions) {
    for (std::size_t i = 0; i < std::min(controls.size(), captions.size()); ++i)
        controls[i]->setLabel(escapeMarkup(captions[i]));
}

void showTicks(const std::vector<CheckBox*>& boxes, const List<S8>& ticks) {
    for (std::size_t i = 0; i < std::min(boxes.size(), ticks.size()); ++i)
        boxes[i]->setSelected(ticks[i] != 0);
}

List<bool> ticksOf(const std::vector<CheckBox*>& boxes) {
    List<bool> ticks;
    for (const CheckBox* box : boxes)
        ticks.push_back(box->selected());
    return ticks;
}

} // namespace

void SortPanel::createChildren() {
    const auto window = add(Theme::popUp(tr("SortPanel.title"), {608, 790}, {this, &SortPanel::close}));
    const auto addBox = [](Group* section, const char* name, int columns) {
        // The frame is worked out as an argument, before the box joins the section, so the box
        // does not count itself.
        const auto box = section->add<CheckBox>({.name = name, .frame = nextCell(*section, columns, 64)},
                                                tr(QLatin1String("SortPanel.") + name));
        // Four columns are 135 apart and rows 64, so neighbouring tap areas do not overlap.
        box->setHitArea(QRectF(0, 0, 132, 64));
        box->setSelected(true);
        return box;
    };

    Group* kindSection = addSection(*window, "kinds", tr("SortPanel.kinds"), 76, 76);
    // forceKinds compares a box's position here with the kind's number, so this order cannot
    // change on its own.
    for (const char* name : {"herocheck", "weaponcheck", "armorcheck", "horsecheck"})
        kinds.push_back(addBox(kindSection, name, 4));

    Group* qualitySection = addSection(*window, "qualities", tr("SortPanel.qualities"), 198, 140);
    for (const char* name : {"one", "two", "three", "four", "five"})
        qualities.push_back(addBox(qualitySection, name, 4));

    Group* vgroup = addSection(*window, "vgroup", tr("SortPanel.orders"), 384, 256);
    vgroup->move(vgroup->x() + 10, vgroup->y() + 10);
    for (const char* name :
         {"normalbagsortatkdown", "normalbagsortdefdown", "normalbagsortvitdown", "normalbagsorttypedown",
          "normalbagsorttypeup", "normalbagsortlvdown", "normalbagsortlvup"}) {
        const auto option = vgroup->add<RadioButton>({.name = name, .frame = nextCell(*vgroup, 2, 60)},
                                                     tr(QLatin1String("SortPanel.") + name));
        option->setLableSize(22);
        // The area runs from -8 to 252 across a column of 270 and is exactly one row high, so each
        // tap falls to one option.
        option->setHitArea(QRectF(-8, -8, 260, 60));
        // The panel's address makes the group name its own, so that two panels alive at once do
        // not clear each other's choice.
        option->setGroupName(QString::asprintf("orders of %p", static_cast<void*>(this)));
        orders.push_back(option);
    }

    window->add(Theme::button(tr("common.sure"), {this, &SortPanel::onOk}, Theme::Tint::Brass),
                {.name = "ok", .frame = {204, 692}});
    // Comes last because a policy notice writes to the controls made above.
    mediator_.initialized(this);
}

BusInterests SortPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_SELECT_POLICY};
}

void SortPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_SELECT_POLICY, this, &SortPanel::showPolicy);
}

void SortPanel::show(int mode, int kind, Long fedCard) {
    clear();
    // Any other mode, UPGRADE_LIST included, leaves NONE, with which OK sends nothing. The upgrade
    // list needs a callback and so has its own entry.
    if (mode >= BAG && mode <= LINEUP_PICKER)
        state_ = mode;
    // The bag passes no kind on: type_ stays NONE and forceKinds leaves its boxes alone.
    if (state_ > BAG)
        type_ = kind;
    if (state_ == SACRIFICE_PICKER)
        sacrificetarget_ = fedCard;
    open();
}

// An earlier picker's type_ may remain here; it has no effect, since forceKinds acts in the picker
// modes only.
void SortPanel::showCardUpdateSort(const Callback<>& queryAgain) {
    cardupdatesort_ = queryAgain;
    state_ = UPGRADE_LIST;
    open();
}

void SortPanel::clear() {
    state_ = NONE;
    type_ = ListKind::NONE;
    sacrificetarget_ = {};
}

// The panel appears before the answer arrives and until then shows the controls as they last
// stood.
void SortPanel::open() {
    setVisible(true);
    CG_QUERY_SELECT_POLICY();
}

void SortPanel::showPolicy(const Shared<SelectPolicyClientInfo>& policy) {
    showCaptions(kinds, policy->cardTypeString);
    showTicks(kinds, policy->typeSelected);
    showCaptions(qualities, policy->cardQualityString);
    showTicks(qualities, policy->qualitySelected);
    showCaptions(orders, policy->sortPolicyString);
    // An order outside the options leaves the present choice as it is.
    if (policy->sortPolicy >= 0 && policy->sortPolicy < std::ssize(orders))
        orders[policy->sortPolicy]->setSelected(true);
    // Has to follow showTicks, which would otherwise put the policy's kinds back over the
    // picker's.
    forceKinds();
}

/// A picker lists one kind of card, whatever the policy says.
void SortPanel::forceKinds() {
    const bool oneKind = (state_ == TARGET_PICKER || state_ == LINEUP_PICKER) && type_ <= EquipType::HORSE;
    const bool heroesOrEquipment = state_ == SACRIFICE_PICKER && type_ <= ANY_EQUIPMENT;
    if (type_ < ListKind::HEROES || !(oneKind || heroesOrEquipment))
        return;
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        // For one kind the position must equal type_: a target picker with type_ 2 ticks only the
        // third box. For a sacrifice, ANY_EQUIPMENT ticks each box except the heroes one.
        kinds[kind]->setSelected(oneKind ? kind == type_ : (kind == ListKind::HEROES) == (type_ == ListKind::HEROES));
        kinds[kind]->setEnabled(false);
    }
}

void SortPanel::onOk() {
    const auto chosen = std::ranges::find_if(orders, &RadioButton::selected);
    // With no option chosen, the first order is sent.
    const int order = chosen == orders.end() ? 0 : static_cast<int>(chosen - orders.begin());
    if (state_ == SACRIFICE_PICKER) {
        // The kinds are not part of this query; the card to be fed goes with it instead.
        CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE(sacrificetarget_, 0, ticksOf(qualities), order);
    } else if (state_ == UPGRADE_LIST) {
        // The policy must be in the batch before the callback runs, since the callback is what
        // sends it.
        CG_SET_SELECT_POLICY_CACHE(ticksOf(kinds), ticksOf(qualities), order);
        cardupdatesort_();
    } else if (state_ != NONE) {
        CG_SET_SELECT_POLICY(ticksOf(kinds), ticksOf(qualities), order);
    }
    close();
}

} // namespace brisko
