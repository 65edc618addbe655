#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class DownloadImage;
class SimpleClip;
class YuDi;
struct BattleRecord;

/// The intro that stands for an ordinary battle: a clip, the two leaders flying in across a burst of light, and a
/// second clip on black. It does not show the outcome, and cannot be skipped.
class VersusBattle : public Group {
public:
    /// Also cancels an intro that is running.
    virtual void clear();

protected:
    /// A clip that failed to load is null, and counts as finished.
    struct Clips {
        SimpleClip* pk = nullptr;
        SimpleClip* fight = nullptr;
    };

    virtual Clips clips() const = 0;
    /// Adds what lies between the background and the photos.
    virtual void createHeads() {}
    /// How far beyond its corner of the screen a photo starts.
    virtual QPointF flyInMargin() const { return {}; }

    /// Keeps the result and shows the leaders' photos.
    void take(const BattleRecord& record);
    void startIntro();

    DownloadImage* bg = nullptr;
    DownloadImage* selfPhoto = nullptr;
    YuDi* yudi = nullptr;

private:
    void createChildren() override;
    void creationCompleteHandler() override { init1(); }
    /// Takes the two clips, once.
    void init1();

    void playClip(SimpleClip* clip, void (VersusBattle::*onEnd)());
    void onPkEnd();
    void flyIn();
    void swellPhotos();
    void settlePhotos();
    void burstLight();
    void blackOut();
    void fight();
    void onFightEnd();

    Group* groupEnemyPhoto = nullptr;
    DownloadImage* enemyPhoto = nullptr;
    Group* groupSelfPhoto = nullptr;
    Group* groupLight = nullptr;
    DownloadImage* light = nullptr;
    Group* blackMask = nullptr;

    Clips clips_;
    int result_ = 0;
    bool inited_ = false;
};

} // namespace brisko
