#pragma once

#include "platform/core/Watchable.h"

#include <QSet>
#include <QWidget>

namespace brisko {

/// Paints the stage, scaled to fit and centred, and passes on the mouse, keys and the input method.
class StageWidget : public QWidget {
public:
    StageWidget();
    ~StageWidget() override;

    /// Null when there is no window.
    static StageWidget* current() { return current_; }

    QTransform stageToWidget() const;
    Watchers geometryWatchers;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void present();
    void updateCursor();
    void updateInputMethod();
    QPointF toStage(QPointF point) const;

    static inline StageWidget* current_ = nullptr;

    Object listener_;
    std::optional<QRectF> caret_;
    /// The keys whose press came here, and not to the input method.
    QSet<Qt::Key> heldKeys_;
};

} // namespace brisko
