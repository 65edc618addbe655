#pragma once

#include "framework/ui/core/Skin.h"
#include "framework/ui/managers/DragEvent.h"
#include "framework/ui/managers/OverlayManager.h"

#include <QPointF>

#include <map>
#include <optional>

namespace brisko {

struct DragOptions {
    /// What follows the pointer; without one the initiator itself does.
    Ref<DisplayObject> image = {};
    ListItem source = {};
    QPointF offset = {};
    /// How much the dragged object grows when it lands.
    double dropScale = 1.5;
    double alpha = 0.7;
};

/// Drag and drop, one drag at a time. What is not dropped on an accepting object slides back.
class DragManager : OverlayFacade<DragManager> {
public:
    /// What a drop would do.
    enum class Feedback { NONE, COPY, MOVE, LINK, REJECT };
    using enum Feedback;

    static void doDrag(DisplayObject* initiator, const DragOptions& options = {});
    /// Makes the object the drop target; listeners call it on `DRAG_ENTER`.
    static void acceptDragDrop(DisplayObject* target);
    /// True from the first move of a drag until its release.
    static bool isDragging();
    static std::optional<Feedback> getFeedback();
    static void showFeedback(Feedback feedback);
};

/// Moves the dragged object and tells the objects under the pointer about it.
class DragManagerImpl : public OverlayManager<DragManagerImpl> {
public:
    /// The cursor pictures of the feedbacks. The game gives none, so the system pointer stays.
    std::map<DragManager::Feedback, Skin> cursors;

private:
    friend class DragManager;

    struct Drag {
        Ref<DisplayObject> initiator;
        Ref<DisplayObject> dragged;
        DragOptions options;
        QPointF start;
        QPointF lastPointer;
        double alphaBefore = 1;
        bool started = false;

        /// Takes the image off the stage and gives the dragged object its opacity back.
        void tidyUp() const;
    };

    void begin(DisplayObject& initiator, const DragOptions& options);
    void onPointerMove();
    void onRelease();
    void followPointer(Drag& drag);
    void notifyObjectsUnderPointer(const Drag& drag);
    bool offerToAncestors(DisplayObject* object, const Drag& drag);
    void settle(const Drag& drag);
    void updateCursor();
    bool isOverDropTarget() const;
    static void send(EventType<DragEvent> type, DisplayObject& to, const Drag& drag);

    std::optional<Drag> drag_;
    std::optional<Drag> slidingBack_;
    Ref<DisplayObject> dropTarget_;
    std::optional<DragManager::Feedback> feedback_;
};

} // namespace brisko
