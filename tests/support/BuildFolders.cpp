/*
 * Returns two folder paths that the build defines as macros.
 */
#include "tests/support/BuildFolders.h"

namespace brisko::test {

QString bundleFolder() {
    return BRISKO_BUNDLE_DIR;
}

QString sandboxFilesFolder() {
    return BRISKO_SANDBOX_FILES_DIR;
}

} // namespace brisko::test
