/*
 * Leads from a resource's address back to its logical path. An address without an entry is
 * returned unchanged, so callers need no check.
 */
#include "framework/load/ResourcePathMap.h"

#include <QHash>

namespace brisko {
namespace {

QHash<QString, QString> logicalPaths;

} // namespace

void ResourcePathMap::addPath(const QString& logicalPath, const QString& address) {
    logicalPaths.insert(address, logicalPath);
}

QString ResourcePathMap::getPath(const QString& address) {
    return logicalPaths.value(address, address);
}

void ResourcePathMap::clear() {
    logicalPaths.clear();
}

} // namespace brisko
