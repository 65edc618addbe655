#pragma once

#include <QString>

namespace brisko {

/// Something that the platform's store sells, in the store's own words.
struct Product {
    QString title;
    QString description;
    QString identifier;
    QString priceLocale;
    double price = 0;
};

} // namespace brisko
