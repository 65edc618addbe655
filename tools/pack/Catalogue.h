#pragma once

#include "pack/Recipe.h"

#include <QMap>

namespace brisko::pack {

/// One file to write: either a single recipe or a zip of several.
struct Output {
    bool isArchive = false;
    QMap<QString, Recipe> parts; ///< By entry name; a plain file's one part has the empty name.
};

/// Every file that the content declares, by path. Paths begin with "bundle/" or "sandbox/".
class Catalogue {
public:
    /// Declaring a path or an entry twice is an error that names both places.
    void addFile(const QString& path, const Recipe& recipe);
    void addEntry(const QString& path, const QString& entry, const Recipe& recipe);
    void addArchive(const QString& path);

    /// Vouches for a launch script that the settings file holds inline.
    void addInlineScript(const QByteArray& text) { inlineScripts_ << text; }

    const QMap<QString, Output>& outputs() const { return outputs_; }
    const QList<QByteArray>& inlineScripts() const { return inlineScripts_; }

private:
    Output& outputAt(const QString& path, bool isArchive);

    QMap<QString, Output> outputs_;
    QList<QByteArray> inlineScripts_;
};

} // namespace brisko::pack
