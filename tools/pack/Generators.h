#pragma once

#include <QStringList>

namespace brisko::pack {

class Catalogue;
class LanguageFile;

/// Runs Lua files, named relative to the content folder, and enters what they declare.
void runGenerators(const QString& contentFolder, const QStringList& files, const LanguageFile& language,
                   Catalogue& catalogue);

} // namespace brisko::pack
