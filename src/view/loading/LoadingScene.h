#pragma once

#include "framework/app/IScene.h"
#include "framework/load/MiniQueueLoader.h"
#include "platform/display/Sprite.h"
#include "shell/login/Startup.h"

namespace brisko {

class BaseLoadingBar;
class Xml;

/// The first scene. It loads, in one queue that grows as it runs, the background, the language table, the operator's
/// settings, the art libraries and the clips, and then lets the start-up go on.
class LoadingScene : public Sprite, public IScene {
public:
    void enter() override;
    void exit() override {}

private:
    void onCreated() override;
    void addProgressBar();
    void startQueue(const std::optional<QByteArray>& artSet);

    void onItemComplete(const QueueItem& item, const Content& content);
    void onItemFailed(const QueueItem& item, const QString& error);
    void onProgress(const QueueProgress& progress, const QueueItem& item);

    void showBackground(DisplayObject* picture);
    void installLanguage(const Xml& table);
    void installSettings(const Xml& settings);
    void enqueueSettings(const QString& id, const QString& folder);
    void enqueueLibraries();
    void enqueueClips();

    Sprite* background = nullptr;
    BaseLoadingBar* bar = nullptr;
    std::shared_ptr<QueueList> queue_ = std::make_shared<QueueList>();
    Startup startup_;
    bool initialised_ = false;
};

} // namespace brisko
