#pragma once

#include "platform/display/DisplayObject.h"
#include "tests/scenario/randomPlay/Dice.h"

#include <QStringList>
#include <set>
#include <unordered_map>

namespace brisko::test {

/// Taps, drags and types at random. It aims mostly at controls within reach, and most of all at those it has tried
/// least.
class Monkey {
public:
    explicit Monkey(unsigned seed) : dice_(seed) {}

    /// One gesture or one typed text.
    void act();
    /// Taps one control, by choice one that closes something.
    void retreat();

    /// The actions since the last call, oldest first.
    QStringList takeTrail() { return std::exchange(trail_, {}); }
    void note(const QString& action);
    /// The classes of all that it has touched, and of what that lay in.
    QStringList reached() const;

    /// Shuns the bottom bar and whatever closes something, and never tires of a control.
    bool lingers = false;

private:
    /// What tells a control from others. The rows of a list share one, and so do the boxes of a group.
    using Kind = std::size_t;
    struct Control {
        DisplayObject* object;
        Kind kind;
        double weight;
    };
    using Controls = std::vector<Control>;

    /// From bottom to top.
    void collect(DisplayObject& object, Kind within, Controls& found);
    Controls controls();
    /// A point on one of them that nothing covers, or else any point.
    QPointF aim(Controls controls);
    Controls::iterator draw(Controls& controls);
    QPointF pointIn(const QRectF& area);
    void touch(const char* gesture, QPointF point);

    void tap(QPointF point);
    void drag();
    void hold();
    void type();
    void pressKey();

    Dice dice_;
    std::unordered_map<Kind, int> tries_;
    std::set<QString> reached_;
    QStringList trail_;
};

} // namespace brisko::test
