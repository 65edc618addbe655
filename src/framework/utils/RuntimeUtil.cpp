#include "framework/utils/RuntimeUtil.h"

#include <malloc.h>

namespace brisko::RuntimeUtil {

void GC() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace brisko::RuntimeUtil
