#include "framework/utils/RuntimeUtil.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace brisko::RuntimeUtil {

void GC() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace brisko::RuntimeUtil
