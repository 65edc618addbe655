/*
 * Runs the purchase panel from the product list to the order. The server sends its products as
 * JSON, the store is asked which of them it knows, and those go into the player model sorted by
 * price; the change there refills the lists. A row's buy button sends an event up to this panel,
 * which passes the product's id to the store. Apart from this, each opening asks about the payment
 * page, and the reply shows or hides its button, or on Android opens the page and hides the panel.
 */
#include "view/recharge/RechargePanel.h"

#include "components/browser/InnerBrowserView.h"
#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "platform/io/Json.h"
#include "services/store/IOSAppPurchaseManager.h"
#include "view/mall/MallTab.h"
#include "view/mall/WideSheet.h"
#include "view/recharge/RechargeRows.h"

namespace brisko {
namespace {

/// Under the rows: the note on payments and the payment page's button.
constexpr double FOOT_ROOM = 76;

Logger& logger() {
    return Logger::getLogger("IOSRechargePanel");
}

/// Nothing for a text that is not JSON, or that lists something other than arrays.
std::optional<List<RechargeProductEntry>> parseProducts(const QString& json) {
    // In brackets, a text that holds a lone number or string parses too.
    const QJsonArray document = Json::parse('[' + json + ']').toArray();
    // Exactly one value may stand between the added brackets. An empty text becomes [] with size 0
    // and "1,2" becomes [1,2] with size 2; both are refused.
    if (document.size() != 1)
        return {};
    List<RechargeProductEntry> entries;
    for (const QJsonValue element : document[0].toArray()) {
        if (!element.isArray())
            return {};
        entries.push_back(share(RechargeProductEntry{element[0].toString(), element[1].toString(),
                                                     element[2].toString(), element[3].toString(),
                                                     element[4].toString(), element[5].toVariant().toDouble()}));
    }
    return entries;
}

// Shows the server's text whatever the pass value is.
void showVerdict(int /*pass*/, const QString& /*productId*/, const QString& /*transactionId*/, const QString& message) {
    Alert::show(message);
}

} // namespace

void RechargePanel::createChildren() {
    // Over the mall's tabs only, so that the mall's tab bar and recharge button stay in reach above it.
    auto* window =
        WideSheet::addOver(*this, MallTab::AREA, tr("Recharge.title"), "btnClose1", {this, &RechargePanel::onHide});
    // The room kept free below holds the note, 26 under the list, and the button, 10 under it.
    const Box listArea = WideSheet::listAreaFor(MallTab::AREA.height).above(FOOT_ROOM);
    auto* itemScroller = window->add<AdvanceScroller>({.name = "itemScroller", .frame = listArea});
    auto* lists = itemScroller->add<VGroup>({}, Theme::gap);
    packageList = lists->add(Theme::list(), {.name = "packageList"})->rows<RechargeItemRenderSham>();
    itemList = lists->add(Theme::list(), {.name = "itemList"})->rows<RechargeItemRender>();
    emptyNote = window->add(Theme::label(tr("Recharge.noProducts"), Theme::body.centered()),
                            {.name = "emptyNote", .frame = {60, listArea.y + listArea.height / 2 - 20, 600}});
    window->add(Theme::label(tr("Recharge.note"), Theme::hint), {.frame = {64, listArea.bottom() + 26}});
    otherCharge = window->add(Theme::smallButton(tr("Recharge.otherCharge"), {this, &RechargePanel::openOtherCharge}),
                              {.name = "otherCharge", .frame = {458, listArea.bottom() + 10, 206}, .visible = false});
    browser = make<InnerBrowserView>();

    const PlayerModelLocator& player = PlayerModelLocator::getInstance();
    // Both lists share one handler, because the empty note depends on the two together.
    player.chargeGradeRewardInfoArray.watch({this, &RechargePanel::showLists});
    player.rechargeTypeList.bind({this, &RechargePanel::showLists});
    // Rows of both lists send this event with bubbling, so one listener here serves them all.
    addEventListener(PURCHASE, this, &RechargePanel::purchase);
    mediator_.initialized(this);
}

void RechargePanel::showLists() {
    const PlayerModelLocator& player = PlayerModelLocator::getInstance();
    packageList->setDataProvider(player.chargeGradeRewardInfoArray.get());
    itemList->setDataProvider(player.rechargeTypeList.get());
    // A list may have no data provider yet, so that is tested before its length.
    const auto hasRows = [](DataGroup* list) { return list->dataProvider() && list->dataProvider()->length() > 0; };
    emptyNote->setVisible(!hasRows(packageList) && !hasRows(itemList));
}

void RechargePanel::onShow() {
    // Keeps a second call from sending the request again while the panel is open. onHide clears
    // the flag, so the next opening asks anew.
    if (visible())
        return;
    setVisible(true);
    PlayerCGMessage::CG_DIRECT_CHARGE_SWITCH();
}

BusInterests RechargePanel::listResponderinterests() const {
    return {ApplicationCMD::GC_APPCHARGE_KINDS, ApplicationCMD::GC_CHARGE_IPAD_CHECK,
            ApplicationCMD::GC_DIRECT_CHARGE_SWITCH};
}

void RechargePanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_APPCHARGE_KINDS, this, &RechargePanel::askStore);
    notice.on(ApplicationCMD::GC_CHARGE_IPAD_CHECK, showVerdict);
    notice.on(ApplicationCMD::GC_DIRECT_CHARGE_SWITCH, this, &RechargePanel::onSwitch);
}

void RechargePanel::askStore(const QString& productsJson) {
    const auto entries = parseProducts(productsJson);
    // Returns before anything is changed, so a malformed list leaves the products on show as they
    // are.
    if (!entries)
        return logger().warn("the product list is malformed");
    QStringList ids;
    // Drops what an earlier list offered, so that the store's answer is matched against this one
    // only. If an id comes twice, the later entry wins.
    offered_.clear();
    for (const Shared<RechargeProductEntry>& entry : *entries) {
        ids << entry->identifier;
        offered_[entry->identifier] = entry;
    }
    logger().info("ApplicationCMD.GC_CHARGE_KINDS::" + ids.join(','));
    IOSAppPurchaseManager::getProducts(ids, {this, &RechargePanel::onProductsRecieve});
}

// Keeps the products that both sides know. If the server offers A, B and C and the store answers
// with C and A, B is dropped. An id that was not offered finds a null entry and is skipped.
void RechargePanel::onProductsRecieve(const QList<Product>& products) {
    QStringList ids;
    List<RechargeProductEntry> known;
    for (const Product& product : products) {
        ids << product.identifier;
        if (const auto entry = offered_.value(product.identifier))
            known.push_back(entry);
    }
    logger().info("onProductsRecieve::" + ids.join(','));
    offered_.clear();
    // Cheapest first, which the rows rely on when they pick a picture by position. Products of
    // equal price keep the store's order.
    std::ranges::stable_sort(known, {}, &RechargeProductEntry::price);
    // Setting the model's list is what refreshes the screen: showLists is bound to it.
    PlayerModelLocator::getInstance().rechargeTypeList = make<ArrayList<Shared<RechargeProductEntry>>>(known);
}

void RechargePanel::purchase(DataEvent<QString>& event) {
    event.stopPropagation();
    // Without a store the panel stays open behind the alert. Otherwise it closes as soon as the
    // purchase is asked for, and the alert reports the request, not its outcome.
    if (!IOSAppPurchaseManager::hasStore()) {
        Alert::show(tr("Recharge.noStore"));
        return;
    }
    IOSAppPurchaseManager::purchase(event.data);
    Alert::show(tr("Recharge.requested"));
    onHide();
}

void RechargePanel::onSwitch(int offered) {
    // The button needs both: the server's offer and a client that is not marked as being checked.
    otherCharge->setVisible(offered != 0 && !IOSAccountModelLocator::getInstance().currentClientIsChecking);
    // There the page takes the store's place.
    if (VrellRuntimeDetecter::isAndroid()) {
        openOtherCharge();
        onHide();
    }
}

void RechargePanel::openOtherCharge() {
    // The address is static and read at each press, so one that is set while the panel is open
    // counts from the next press.
    if (otherchargeURL.isEmpty())
        Alert::show(tr("Recharge.noPage"));
    else
        browser->show(otherchargeURL);
}

} // namespace brisko
