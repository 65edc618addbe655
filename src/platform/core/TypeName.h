#pragma once

#include <QString>
#include <typeinfo>

namespace brisko {

/// A class's own name, without namespaces or template arguments.
QString typeName(const std::type_info& type);

} // namespace brisko
