/*
 * Runs in-app purchases from the product list to the finished transaction.
 * `initAppPurchaseExtension` has to come first: it creates the `PurchaseFlow` that listens to the
 * store and to the server, and until then the other functions do nothing. Updated transactions
 * arrive in `onUpdated`, and `settle` sorts them by state: purchased ones, and restored ones whose
 * original is settled, have their receipt sent to the server and are finished on its verdict,
 * while failed ones are reported and finished at once.
 */
#include "services/store/IOSAppPurchaseManager.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/ChatScopeType.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "services/store/AppPurchaseExtension.h"

#include <QSet>

namespace brisko::IOSAppPurchaseManager {

namespace {

const Logger& log() {
    return Logger::getLogger("IOSAppPurchaseManager");
}

/// The on-screen log shows markup.
void logStep(const QString& text, const QString& color = "#666666") {
    log().info("<font color='" + color + "'>" + escapeMarkup(text) + "\n</font>");
}

// Indexed by the state number, so 2 gives the red "Failed". The marker leaves its font element
// open; `describe` closes it at the end of the text.
QString stateMarker(int state) {
    static const QStringList markers = {"Purchasing<font color='#ffff00'>", "Purchased<font color='#00ff00'>",
                                        "Failed<font color='#ff0000'>", "Restored<font color='#0000ff'>"};
    return markers.value(state);
}

// For a restored transaction the product id is taken from the original, and the original's
// identifier gets a line of its own. Values are escaped because the result is logged as markup.
QString describe(const Transaction& transaction) {
    const auto line = [](const char* label, const QString& value) { return label + escapeMarkup(value) + '\n'; };
    const auto& original = transaction.originalTransaction;

    QString text = stateMarker(transaction.state) + "  -----------------------------\nAPP - Printing Transaction\n";
    text += line("Date: ", transaction.date.isNull() ? "null" : transaction.date.toString(Qt::ISODate));
    text += line("Error: ", transaction.error);
    text += original ? line("Original Product Id: ", original->productIdentifier)
                     : line("Product Id: ", transaction.productIdentifier);
    text += line("State: ", QString::number(transaction.state));
    text += line("transaction Identifier: ", transaction.transactionIdentifier);
    if (original)
        text += line("Original transaction Identifier: ", original->transactionIdentifier);
    return text + "</font>";
}

// Asked of the original of a restored transaction, to tell whether the purchase behind it had come
// to an end, be it bought or failed.
bool isSettled(const Transaction& transaction) {
    return transaction.state == Transaction::TRANSACTION_STATE_PUCHASED ||
           transaction.state == Transaction::TRANSACTION_STATE_FAILED;
}

/// Listens to the store and to the server's verdicts.
class PurchaseFlow : public Object {
public:
    // `store` is created by its member initializer before this body runs, so the listeners can be
    // attached here. Each further instance would handle every event once more, which is why
    // `initAppPurchaseExtension` makes only one.
    PurchaseFlow() {
        store->addEventListener(AppPurchaseEvent::PRODUCTS_RECEIVED, this, &PurchaseFlow::onProducts);
        store->addEventListener(AppPurchaseEvent::UPDATED_TRANSACTIONS, this, &PurchaseFlow::onUpdated);
        store->addEventListener(AppPurchaseEvent::REMOVED_TRANSACTIONS, &onRemoved);
        store->addEventListener(AppPurchaseEvent::RESTORE_FAILED, [] { logStep("RESTORE TRANSACTION FAILED"); });
        store->addEventListener(AppPurchaseEvent::RESTORE_COMPLETE,
                                [] { logStep("RESTORE TRANSACTION COMPLETED", "#ffffff"); });
        EventBus::add(ApplicationCMD::GC_CHARGE_IPAD_CHECK, this, &PurchaseFlow::onVerdict);
    }

    const Ref<AppPurchaseExtension> store = make<AppPurchaseExtension>();
    ProductsCallback productsCallback;

private:
    // Serves one answer. The callback is taken out of the field before it is called, so one that
    // requests products again does not lose the callback it has just set.
    void onProducts(const AppPurchaseEvent& event) { std::exchange(productsCallback, nullptr)(event.products); }

    void onUpdated(const AppPurchaseEvent& event) {
        QString heading = "----------------------------UPDATE TRANSACTION-----------------------------------\n\n";
        for (const Transaction& transaction : event.transactions) {
            // The first pass takes the heading and leaves it empty, so it is printed once above
            // the first transaction, and not at all for an empty list.
            log().info(std::exchange(heading, {}) + describe(transaction));
            settle(transaction);
        }
    }

    static void onRemoved(const AppPurchaseEvent& event) {
        logStep("TRANSACTION REMOVED");
        for (const Transaction& transaction : event.transactions)
            log().info("t.productIdentifier:" + transaction.productIdentifier);
    }

    // A transaction still in progress matches no branch and is left alone: it has no original,
    // since only restored ones are given one.
    void settle(const Transaction& transaction) {
        if (transaction.state == Transaction::TRANSACTION_STATE_PUCHASED) {
            verify(transaction);
        } else if (transaction.state == Transaction::TRANSACTION_STATE_FAILED) {
            reportFailure(transaction);
        } else if (transaction.originalTransaction && isSettled(*transaction.originalTransaction)) {
            logStep("RESTORED TRANSACTION FINISH " + transaction.transactionIdentifier);
            verify(transaction);
        }
    }

    // Does not finish the transaction. It stays open until the server answers, so if the game
    // quits in between, the store delivers it again and the check is repeated.
    void verify(const Transaction& transaction) {
        // Noted before the request is sent, so that `onVerdict` recognizes the answer.
        awaitingVerdict_.insert(transaction.transactionIdentifier);
        PlayerCGMessage::CG_CHARGE_IPAD_CHECK(transaction.receipt);
    }

    void reportFailure(const Transaction& transaction) {
        logStep("FAILED TRANSACTION FINISH " + transaction.transactionIdentifier);
        // The error text comes from the store and is placed inside markup, so it is escaped. The
        // same notice goes on screen and into the system chat.
        const QString notice = "<font color='#ff0000' size='20'>" +
                               tr("common.purchaseFailedMsg", escapeMarkup(transaction.error)) + "</font>";
        showNotice(notice);
        EventBus::dispatch(ApplicationCMD::CHAT, ChatScopeType::CHAT_SCOPE_SYSTEM, "", notice);
        // Finished without asking the server: there is no purchase to check, and left open it
        // would be delivered and reported again at the next start.
        store->finishTransaction(transaction.transactionIdentifier);
    }

    /// A refusal finishes the transaction too: sending its receipt again would only be refused again.
    void onVerdict(int, const QString&, const QString& transactionId) {
        logStep("provideContent called");
        // `remove` is true only for an id that was waiting, so a repeated verdict, or one for an
        // unknown id, finishes nothing.
        if (awaitingVerdict_.remove(transactionId))
            store->finishTransaction(transactionId);
    }

    QSet<QString> awaitingVerdict_;
};

/// Null until the service is started.
Ref<PurchaseFlow> flow;

} // namespace

void initAppPurchaseExtension() {
    // A repeated call keeps the existing flow, along with its callback and the ids that await a
    // verdict.
    if (!flow)
        flow = make<PurchaseFlow>();
}

bool hasStore() {
    return flow != nullptr;
}

void getProducts(const QStringList& productIds, const ProductsCallback& callback) {
    if (!flow)
        return;
    // Stored before the request, so the answer finds it in place. There is one slot: a new request
    // replaces a callback that is still waiting.
    flow->productsCallback = callback;
    flow->store->getProducts(productIds);
    log().info("getProducts called:" + productIds.join(','));
}

void purchase(const QString& productId, int quantity) {
    if (!flow)
        return;
    // Only starts the payment. Its outcome arrives later as an updated transaction and is handled
    // by `settle`.
    flow->store->startPayment(productId, quantity);
    log().info("purchase called:" + productId);
}

void finishTransaction(const QString& transactionId) {
    if (!flow)
        return;
    // Finishes directly, without waiting for the server's verdict as `verify` does.
    flow->store->finishTransaction(transactionId);
    log().info("finishTransaction called:" + transactionId);
}

void restore() {
    if (flow)
        flow->store->restoreTransactions();
}

} // namespace brisko::IOSAppPurchaseManager
