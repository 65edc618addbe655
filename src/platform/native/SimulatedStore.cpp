#include "platform/native/SimulatedStore.h"

#include "platform/device/Descriptor.h"
#include "platform/io/Json.h"
#include "platform/io/Store.h"
#include "platform/time/Clock.h"

#include <QJsonObject>
#include <QUuid>

namespace brisko {

namespace {

constexpr auto QUEUE_KEY = "device_store_queue";
constexpr auto UPDATED_TRANSACTIONS = "updatedTransactions";

enum State { Purchasing, Purchased, Failed };

bool isOnSale(const QString& productId) {
    return productId.startsWith(Descriptor::current().id + '.');
}

QString parentElement(const QString& name, const QString& children) {
    return '<' + name + '>' + children + "</" + name + '>';
}

QString element(const QString& name, const QString& text) {
    return parentElement(name, text.toHtmlEscaped());
}

/// A transaction is kept as an object whose members are named after the elements that carry them.
QString toXml(const QJsonArray& transactions) {
    QString xml;
    for (const QJsonValue& transaction : transactions) {
        QString fields;
        for (const QString& name : transaction.toObject().keys())
            fields += element(name, transaction[name].toVariant().toString());
        xml += parentElement("transaction", fields);
    }
    return parentElement("transactions", xml);
}

QString receiptFor(const QString& productId, int quantity, const QString& transactionId) {
    return Json::write(QJsonObject{{"applicationId", Descriptor::current().id},
                                   {"productId", productId},
                                   {"transactionId", transactionId},
                                   {"quantity", quantity}});
}

} // namespace

SimulatedStore::SimulatedStore() : queue_(Store::read(QUEUE_KEY).value("transactions").toArray()) {
    if (!queue_.isEmpty())
        postStatus(UPDATED_TRANSACTIONS, toXml(queue_));
}

QVariant SimulatedStore::call(const QString& function, const QVariantList& arguments) {
    const QString subject = arguments.value(0).toString();
    if (function == "getProducts")
        listProducts(subject.split(',', Qt::SkipEmptyParts));
    else if (function == "startPayment")
        pay(subject, arguments.value(1, 1).toInt());
    else if (function == "restore")
        postStatus("restoreComplete"); // Everything on sale is consumed, so there is nothing to restore.
    else if (function == "finish")
        return finish(subject);
    else if (function == "trans")
        return toXml(queue_);
    else if (function == "canMakePayments")
        return true;
    return {};
}

void SimulatedStore::listProducts(const QStringList& ids) {
    QString products;
    QString invalid;
    for (const QString& id : ids) {
        if (isOnSale(id))
            products += parentElement("product", element("id", id) + element("title", id) + element("price", "0"));
        else
            invalid += element("id", id);
    }
    postStatus("productsReceived", parentElement("products", products + parentElement("invalid", invalid)));
}

void SimulatedStore::pay(const QString& productId, int quantity) {
    QJsonObject transaction{{"state", Purchasing}, {"pid", productId}, {"q", quantity}, {"id", "(null)"}};
    postStatus(UPDATED_TRANSACTIONS, toXml({transaction}));

    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    transaction["id"] = id;
    transaction["date"] = QString::number(Clock::wallTime());
    if (isOnSale(productId) && quantity > 0) {
        transaction["state"] = Purchased;
        transaction["receipt"] = receiptFor(productId, quantity, id);
    } else {
        transaction["state"] = Failed;
        transaction["error"] = "商店里没有这件商品";
    }
    queue_.append(transaction);
    saveQueue();
    postStatus(UPDATED_TRANSACTIONS, toXml({transaction}));
}

bool SimulatedStore::finish(const QString& transactionId) {
    for (qsizetype i = 0; i < queue_.size(); ++i) {
        if (queue_.at(i)["id"] == transactionId) {
            postStatus("removedTransactions", toXml({queue_.takeAt(i)}));
            return saveQueue();
        }
    }
    return false;
}

bool SimulatedStore::saveQueue() const {
    return Store::write(QUEUE_KEY, {{"transactions", queue_}});
}

} // namespace brisko
