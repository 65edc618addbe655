#pragma once

#include "platform/core/Object.h"

#include <QString>

#include <functional>
#include <map>

namespace brisko {

/// Makes a new instance of an asset: picture data or a display object.
using AssetClass = std::function<Ref<Object>()>;

/// Classes by name. Every class is compiled in; a package only supplies the pictures that they instantiate.
using ClassTable = std::map<QString, AssetClass>;

} // namespace brisko
