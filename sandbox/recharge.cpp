// Diamonds from the simulated store: the products and packages, and the verdict on a receipt. Its receipts are not
// signed, so this only checks that one is well-formed, names a product on offer and has not been credited before.

#include "net/PlayerMessages.h"
#include "platform/io/Json.h"
#include "sandbox/cards.h"

namespace brisko::sandbox {

namespace {

// The most units that one receipt may credit. It also keeps the product in checkReceipt small.
constexpr int maxQuantity = 10;

// Transactions credited so far. They are kept with the world and not with a player, so a receipt
// counts once even if another player sends it.
struct Receipts {
    static constexpr auto section = "receipts";
    std::set<QString> credited;
};

// How many of each package this player has bought, to be set against its limit.
struct Packages {
    static constexpr auto section = "packages";
    /// By product.
    std::map<int, int> bought;
};

// The id under which the store knows a product: application "app" and code "d60" give "app.d60".
// The lists send it and checkReceipt rebuilds it to find the row, so both must go through here.
QString productId(const QString& applicationId, const Row& product) {
    return applicationId + '.' + product.text("code");
}

/// The panel shows the two halves, around the "=", as two lines.
QString describe(const Row& product) {
    // With 60 diamonds, a bonus of 5 and a price of 6 this gives "60 钻石，另送 5=售价 6 元". Without a
    // bonus the middle part is left out.
    const int bonus = product.number("bonus");
    return product.text("diamonds") + " 钻石" + (bonus > 0 ? QString("，另送 %1").arg(bonus) : "") + "=售价 " +
           product.text("price") + " 元";
}

// Packages and plain products share one table. A positive limit makes a row a package, which keeps
// it out of the product list and adds a card to the purchase.
bool isPackage(const Row& product) {
    return product.number("limit") > 0;
}

// A package not yet bought counts as 0. One that is sold out has 0 left and stays in the list.
int purchasesLeft(Call& call, const Row& package) {
    return package.number("limit") - call.state<Packages>().bought[package.number("id")];
}

void listPackages(Call& call, const QString& applicationId) {
    List<ChargeGradeRewardInfo> packages;
    for (const Row& product : call.table("products")) {
        if (!isPackage(product))
            continue;
        packages.push_back(share(ChargeGradeRewardInfo{purchasesLeft(call, product), productId(applicationId, product),
                                                       describe(product), product.text("title"),
                                                       call.table("cards").row(product.number("card")).text("name")}));
    }
    call.send(GC_CHARGE_GRADE_REWARD_LIST, packages);
}

// The client gets each product as an array, so its fields are known by position alone and their
// order matters. The packages follow in a message of their own.
void listProducts(Call& call, const QString& applicationId) {
    QJsonArray products;
    for (const Row& product : call.table("products")) {
        if (isPackage(product))
            continue;
        products.append(QJsonArray{productId(applicationId, product), "", product.text("title"), describe(product),
                                   "¥" + product.text("price"), product.number("price")});
    }
    call.send(GC_APPCHARGE_KINDS, {}, Json::write(products));
    listPackages(call, applicationId);
}

// Credits a receipt at most once. A field that is missing or of the wrong type reads as an empty
// string or 0, which the checks further down turn away.
void checkReceipt(Call& call, const QString& encoded) {
    const QJsonValue receipt = Json::parse(QByteArray::fromBase64(encoded.toLatin1()));
    const QString bought = receipt["productId"].toString();
    const QString transaction = receipt["transactionId"].toString();
    const int quantity = receipt["quantity"].toInt();
    const auto verdict = [&](bool pass, const QString& message) {
        call.send(GC_CHARGE_IPAD_CHECK, pass, bought, transaction, message);
    };

    const Table& products = call.table("products");
    // The receipt names its own application, so each row's id is built with that before it is
    // compared.
    const auto product = std::ranges::find(
        products, bought, [&](const Row& row) { return productId(receipt["applicationId"].toString(), row); });
    // Comes before the transaction is recorded, so that a rejected receipt doesn't use up its
    // transaction id.
    if (product == products.end() || transaction.isEmpty() || quantity < 1 || quantity > maxQuantity)
        return verdict(false, "购买凭证无效，充值未完成。");
    // A client that never heard the first verdict sends the receipt again.
    if (!call.world.state<Receipts>().credited.insert(transaction).second)
        return verdict(true, "这笔充值已经到账。");

    // The bonus is multiplied too: 2 units of 60 diamonds with a bonus of 5 make 130.
    const int diamonds = quantity * (product->number("diamonds") + product->number("bonus"));
    call.role().diamond += diamonds;
    // Past the limit the diamonds above are still credited, but no card comes with them.
    if (isPackage(*product) && purchasesLeft(call, *product) > 0) {
        ++call.state<Packages>().bought[product->number("id")];
        grantCard(call, product->number("card"));
        // Brings the number left on the panel up to date.
        listPackages(call, receipt["applicationId"].toString());
    }
    verdict(true, QString("充值成功，获得 %1 钻石！").arg(diamonds));
}

void offerPaymentPage(Call& call) {
    constexpr int suggestedYuan = 30;
    call.send(GC_TELEPHONE_CHARGE, call.userId(), "1", "brisko", suggestedYuan, call.world.host);
    call.send(GC_DIRECT_CHARGE_SWITCH, 1, "");
}

/// Shows the order that the address names, and takes no payment.
WebReply paymentPage(World&, const WebRequest& request) {
    // Both values come from the address and go into markup, hence the escaping. Passing them in
    // one arg() call fills both places at once, so a "%2" inside the first value stays plain text.
    return WebReply::html(
        QString(R"html(<!DOCTYPE html><meta charset="utf-8"><title>充值中心</title>
<body style="background:#0f2c4a;color:#f3e7c6;font:24px sans-serif;text-align:center">
<h1 style="color:#ffd873">充值中心</h1><p>角色编号：%1</p><p>充值金额：%2 元</p><p>这里是沙盒，不会收取任何费用。</p>)html")
            .arg(request.query.value("uid").toHtmlEscaped(), request.query.value("amount").toHtmlEscaped()));
}

} // namespace

void serveRecharge(Routes& routes) {
    routes.on(CG_APPCHARGE_KINDS, listProducts);
    routes.on(CG_CHARGE_IPAD_CHECK, checkReceipt);
    routes.on(CG_DIRECT_CHARGE_SWITCH, offerPaymentPage);
    routes.page("/pay/display", paymentPage);
}

} // namespace brisko::sandbox
