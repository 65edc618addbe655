#pragma once

#include <QString>

#include <optional>

namespace brisko {

/// The small picture of a prize whose kind is one of `MonthConfig`'s attachment types; nothing for any other kind.
std::optional<QString> attachmentPicture(int kind, const QString& iconId);

} // namespace brisko
