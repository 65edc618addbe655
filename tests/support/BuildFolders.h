#pragma once

#include <QString>

namespace brisko::test {

/// Where the build put the client's bundle.
QString bundleFolder();
/// Where the build put the files that the sandbox reads and serves.
QString sandboxFilesFolder();

} // namespace brisko::test
