/*
 * Translates between the game and the store's native extension. Requests go out as named native
 * calls; some answer directly, such as `canMakePayments` and `transactions`, while others are
 * answered later by a status event. `onStatus` picks the event type by the status code, has the
 * XML in the status level read into products or transactions, and dispatches an
 * `AppPurchaseEvent`. Both ways of getting transactions share `readTransactions`.
 */
#include "services/store/AppPurchaseExtension.h"

#include "framework/utils/LowBytes.h"
#include "framework/utils/Numbers.h"
#include "platform/io/Encoding.h"
#include "platform/io/Xml.h"
#include "services/extensions/ExtensionIDConstants.h"
#include "services/extensions/NativeExtension.h"

namespace brisko {

namespace {

/// An empty text is an empty list; one that is not well-formed gives an absent element.
Xml parseList(const QString& xml) {
    return Xml::parse(xml.trimmed().isEmpty() ? "<list/>" : xml.toUtf8());
}

Product readProduct(const Xml& element) {
    return {.title = element.child("title").text(),
            .description = element.child("desc").text(),
            .identifier = element.child("id").text(),
            .priceLocale = element.child("locale").text(),
            .price = toNumber(element.child("price").text())};
}

// Fields that do not apply stay at their defaults, so a reader can test for a null date, a null
// identifier or a missing `originalTransaction`.
Transaction readTransaction(const Xml& element) {
    Transaction transaction{.productIdentifier = element.child("pid").text(),
                            .productQuantity = toInt(element.child("q").text()),
                            .receipt = encodeBase64(lowBytes(element.child("receipt").text())),
                            .state = toInt(element.child("state").text())};
    // Only the part before the decimal point counts: "1500.75" gives 1500 milliseconds after the
    // epoch. Text that is not a number converts to 0, and the date then stays null.
    if (const qint64 date = element.child("date").text().section('.', 0, 0).toLongLong())
        transaction.date = QDateTime::fromMSecsSinceEpoch(date, Qt::UTC);
    // "(null)" is how Objective-C formats a missing object. The identifier is left null instead of
    // carrying that text, and `finishTransaction` passes a null on as such.
    if (const QString id = element.child("id").text(); id != "(null)")
        transaction.transactionIdentifier = id;
    if (transaction.state == Transaction::TRANSACTION_STATE_FAILED)
        transaction.error = element.child("error").text();
    // The original purchase is nested in the same layout, so the function calls itself for it.
    // Only restored transactions get one.
    if (transaction.state == Transaction::TRANSACTION_STATE_RESTORED)
        transaction.originalTransaction = std::make_shared<Transaction>(readTransaction(element.child("og")));
    return transaction;
}

QList<Transaction> readTransactions(const Xml& list) {
    QList<Transaction> transactions;
    for (const Xml& element : list.children("transaction"))
        transactions << readTransaction(element);
    return transactions;
}

} // namespace

AppPurchaseExtension::AppPurchaseExtension()
    : extension_(NativeExtension::registerExtension(ExtensionIDConstants::IAP)) {
    extension_->addEventListener(StatusEvent::STATUS, this, &AppPurchaseExtension::onStatus);
}

void AppPurchaseExtension::getProducts(const QStringList& productIds) {
    // The native side receives one text with the identifiers separated by commas, so "a" and "b"
    // travel as "a,b".
    extension_->call("getProducts", {productIds.join(',')});
}

void AppPurchaseExtension::startPayment(const QString& productId, int quantity) {
    extension_->call("startPayment", {productId, quantity});
}

bool AppPurchaseExtension::finishTransaction(const QString& transactionId) {
    // A null id goes out as a null value, not as an empty text. An answer that cannot be read as a
    // boolean counts as false.
    return extension_->call("finish", {transactionId.isNull() ? QVariant() : transactionId}).toBool();
}

void AppPurchaseExtension::restoreTransactions() {
    extension_->call("restore");
}

bool AppPurchaseExtension::canMakePayments() {
    return extension_->call("canMakePayments").toBool();
}

// Asks the native side directly and returns the result without raising an event. An answer that is
// not a text becomes a null string, which `parseList` treats as an empty list.
QList<Transaction> AppPurchaseExtension::transactions() {
    debugLog("APP - In Transactions Prop...");
    const QString xml = askText("trans");
    debugLog(xml);
    return readTransactions(parseList(xml));
}

void AppPurchaseExtension::alertMsg(const QString& title, const QString& message, const QString& button) {
    extension_->call("alertMsg", {title, message, button});
}

void AppPurchaseExtension::debugLog(const QString& text) {
    extension_->call("debugLog", {text});
}

QString AppPurchaseExtension::askText(const QString& function) {
    const QVariant answer = extension_->call(function);
    // The type is checked because `toString` would also turn a number or a boolean into text.
    return answer.typeId() == QMetaType::QString ? answer.toString() : QString();
}

void AppPurchaseExtension::onStatus(const StatusEvent& status) {
    // The code is converted once and compared by content with each type's name. A code that
    // matches none raises no event.
    const auto is = [code = status.code.toStdString()](AppPurchaseEvent::Type type) { return code == type.name; };

    debugLog("Status Event Fired...");
    if (is(AppPurchaseEvent::PRODUCTS_RECEIVED)) {
        raiseProducts(status.level);
    } else if (is(AppPurchaseEvent::UPDATED_TRANSACTIONS)) {
        raiseTransactions(AppPurchaseEvent::UPDATED_TRANSACTIONS, status.level);
    } else if (is(AppPurchaseEvent::REMOVED_TRANSACTIONS)) {
        raiseTransactions(AppPurchaseEvent::REMOVED_TRANSACTIONS, status.level);
    } else if (is(AppPurchaseEvent::RESTORE_FAILED)) {
        AppPurchaseEvent event(AppPurchaseEvent::RESTORE_FAILED);
        // For this code the level holds the error message itself, not XML.
        event.error = status.level;
        dispatchEvent(event);
    } else if (is(AppPurchaseEvent::RESTORE_COMPLETE)) {
        dispatchEvent(AppPurchaseEvent(AppPurchaseEvent::RESTORE_COMPLETE));
    }
}

void AppPurchaseExtension::raiseProducts(const QString& xml) {
    debugLog("Products Received");
    const Xml list = parseList(xml);
    // Malformed XML raises no event, so listeners hear nothing. An empty text parses as an empty
    // list and does raise one, without products.
    if (!list)
        return;
    AppPurchaseEvent event(AppPurchaseEvent::PRODUCTS_RECEIVED);
    for (const Xml& product : list.children("product"))
        event.products << readProduct(product);
    // An answer can mix both kinds of element, and one `invalid` element can hold several ids,
    // hence the inner loop.
    for (const Xml& invalid : list.children("invalid")) {
        for (const Xml& id : invalid.children("id")) {
            event.invalidIdentifiers << id.text();
            debugLog(id.text());
        }
    }
    dispatchEvent(event);
}

void AppPurchaseExtension::raiseTransactions(AppPurchaseEvent::Type type, const QString& xml) {
    debugLog(xml);
    // As with the products, the event is raised only for a list that could be parsed, even if it
    // is empty.
    if (const Xml list = parseList(xml)) {
        AppPurchaseEvent event(type);
        event.transactions = readTransactions(list);
        dispatchEvent(event);
    }
}

} // namespace brisko
