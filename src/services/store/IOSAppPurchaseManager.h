#pragma once

#include "platform/core/Callback.h"
#include "services/store/Product.h"

#include <QStringList>

/// Buying premium currency at the platform's store. The client grants nothing: it sends each receipt to the game
/// server, and finishes the transaction at the store only when the server's verdict names it. If the request or its
/// reply is lost, the store delivers the transaction again at the next start.
///
/// Nothing here does anything before initAppPurchaseExtension().
namespace brisko::IOSAppPurchaseManager {

using ProductsCallback = Callback<void(const QList<Product>&)>;

/// Shows the markup of a failed purchase's notice. The display for it lies in a higher layer, which sets this.
inline Callback<void(const QString&)> showNotice;

/// Later calls do nothing.
void initAppPurchaseExtension();
bool hasStore();

/// `callback` gets, once, those of the products that the store knows. It replaces one that is still waiting.
void getProducts(const QStringList& productIds, const ProductsCallback& callback);
void purchase(const QString& productId, int quantity = 1);
void finishTransaction(const QString& transactionId);
void restore();

} // namespace brisko::IOSAppPurchaseManager
