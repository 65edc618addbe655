#pragma once

namespace brisko::RuntimeUtil {

/// Objects are freed as soon as they are let go; this hands the freed pages back to the system.
void GC();

} // namespace brisko::RuntimeUtil
