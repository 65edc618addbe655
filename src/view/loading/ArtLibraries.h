#pragma once

#include "framework/load/MiniQueueLoader.h"

namespace brisko {

class BaseLoadingBar;

// What the two loading scenes share.

/// Appends an art library to a queue, unless it is registered already.
void enqueueLibrary(QueueList& queue, const QString& name, bool scrambled, const QString& info = "");
/// Makes the pictures of a library that has arrived known under their keys.
void registerLibrary(const QString& name, const Content& content);

/// The progress bar's skins, and where its fill lies in its track.
inline constexpr auto LOADING_TRACK = "loadingTrack";
inline constexpr auto LOADING_FILL = "loadingFill";
inline constexpr QPointF LOADING_FILL_OFFSET{45, 7};

/// The current file's progress, not the whole queue's.
void showProgress(BaseLoadingBar& bar, const QueueProgress& progress, const QueueItem& item);

} // namespace brisko
