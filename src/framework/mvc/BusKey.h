#pragma once

#include <string_view>

namespace brisko {

/// A key of the event bus without its payload's types. Keys with the same text are the same key.
class BusAction {
public:
    /// The text must outlive the key: a literal.
    constexpr explicit BusAction(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }

    constexpr bool operator==(const BusAction&) const = default;

private:
    std::string_view text_;
};

/// A key of the event bus with the types of the arguments that are published under it. They may be
/// incomplete where the key is declared.
///
///     inline constexpr BusKey<int, QString> PRICE_CHANGED{"PriceChanged"};
template <class... Args>
class BusKey : public BusAction {
public:
    using BusAction::BusAction;
};

} // namespace brisko
