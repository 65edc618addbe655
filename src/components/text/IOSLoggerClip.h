#pragma once

#include "framework/log/ILoggerClip.h"
#include "framework/ui/core/Component.h"

namespace brisko {

class MouseEvent;
class TextArea;

/// The on-screen log: it collects time-stamped lines whether it is shown or not, and starts afresh after 200.
class IOSLoggerClip : public Component, public ILoggerClip {
public:
    static constexpr int MAX_LINES = 200;

    void output(const QString& line) override;

    /// Makes each press on `button` show the console on top of `application`, or take it away.
    void useSwitch(DisplayObject* button, Sprite* application);

protected:
    void init() override;

private:
    void addContents();
    void showLines();
    void toggle();
    void onAddedToStage();
    void onRemovedFromStage();
    void onStagePress(MouseEvent& event);

    TextArea* msg = nullptr; ///< Made when the console is first shown; most runs never do.
    Weak<DisplayObject> switch_;
    Weak<Sprite> application_;
    QString lines_;
    int lineCount_ = 0;
};

} // namespace brisko
