// Diamonds from the simulated store: the product list, and the verdict on a receipt. Its receipts are not signed, so
// this only checks that one is well-formed, names a product on offer and has not been credited before.

#include "net/PlayerMessages.h"
#include "platform/io/Json.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

constexpr int maxQuantity = 10;

struct Receipts {
    static constexpr auto section = "receipts";
    std::set<QString> credited;
};

QString productId(const QString& applicationId, const Row& product) {
    return applicationId + '.' + product.text("code");
}

/// The panel shows the two halves, around the "=", as two lines.
QString describe(const Row& product) {
    const int bonus = product.number("bonus");
    return product.text("diamonds") + " 钻石" + (bonus > 0 ? QString("，另送 %1").arg(bonus) : "") + "=售价 " +
           product.text("price") + " 元";
}

void listProducts(Call& call, const QString& applicationId) {
    QJsonArray products;
    for (const Row& product : call.table("products")) {
        products.append(QJsonArray{productId(applicationId, product), "", product.text("title"), describe(product),
                                   "¥" + product.text("price"), product.number("price")});
    }
    call.send(GC_APPCHARGE_KINDS, {}, Json::write(products));
}

void checkReceipt(Call& call, const QString& encoded) {
    const QJsonValue receipt = Json::parse(QByteArray::fromBase64(encoded.toLatin1()));
    const QString bought = receipt["productId"].toString();
    const QString transaction = receipt["transactionId"].toString();
    const int quantity = receipt["quantity"].toInt();
    const auto verdict = [&](bool pass, const QString& message) {
        call.send(GC_CHARGE_IPAD_CHECK, pass, bought, transaction, message);
    };

    const Table& products = call.table("products");
    const auto product = std::ranges::find(
        products, bought, [&](const Row& row) { return productId(receipt["applicationId"].toString(), row); });
    if (product == products.end() || transaction.isEmpty() || quantity < 1 || quantity > maxQuantity)
        return verdict(false, "购买凭证无效，充值未完成。");
    // A client that never heard the first verdict sends the receipt again.
    if (!call.world.state<Receipts>().credited.insert(transaction).second)
        return verdict(true, "这笔充值已经到账。");

    const int diamonds = quantity * (product->number("diamonds") + product->number("bonus"));
    call.role().diamond += diamonds;
    verdict(true, QString("充值成功，获得 %1 钻石！").arg(diamonds));
}

} // namespace

void serveRecharge(Routes& routes) {
    routes.on(CG_APPCHARGE_KINDS, listProducts);
    routes.on(CG_CHARGE_IPAD_CHECK, checkReceipt);
}

} // namespace brisko::sandbox
