#pragma once

#include "platform/core/Object.h"

#include <QString>
#include <vector>

namespace brisko {

class MovieClip;

/// An animation that is loaded at start-up and handed to the screens that play it.
struct StartupClip {
    QString id;
    /// For the faster devices, and for all others.
    QString file;
    QString lightFile;
    void (*handOver)(const MovieClip& clip);

    const QString& fileForThisDevice() const;
};

/// In the order of loading.
const std::vector<StartupClip>& startupClips();

} // namespace brisko
