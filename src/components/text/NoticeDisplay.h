#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Sprite.h"

namespace brisko {

class FadeAbleTextField;

/// A stack of up to five fading notices over everything else, the oldest at the top. It is on the stage only while it
/// holds one.
class NoticeDisplay : public Singleton<NoticeDisplay, Sprite> {
public:
    NoticeDisplay();

    /// The text is markup.
    static void addNotice(const QString& html, int holdSeconds = 5, int fadeOutSeconds = 3);

private:
    void add(const QString& html, int holdSeconds, int fadeOutSeconds);
    Ref<FadeAbleTextField> takeField();
    void comeToFront();
    void recycle(FadeAbleTextField& field);
    void layOut();

    std::vector<Ref<FadeAbleTextField>> pool_;
};

} // namespace brisko
