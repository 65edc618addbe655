/*
 * Turns a compiler's mangled type name into the bare class name.
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace brisko {

QString typeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const QString full = QString::fromLatin1(demangled ? demangled : type.name());
    std::free(demangled);
    // Template arguments go first, as they may hold `::` too: `a::Foo<b::Bar>` becomes `a::Foo`,
    // then `Foo`.
    return full.section('<', 0, 0).section("::", -1);
}

} // namespace brisko
