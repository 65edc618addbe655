#pragma once

#include "platform/display/DisplayObject.h"
#include "tests/scenario/randomPlay/Dice.h"

#include <QStringList>
#include <set>
#include <unordered_map>

namespace brisko::test {

/// Taps, drags and types at random. It aims mostly at controls within reach. By turns it explores, favouring those it
/// has tried least, and lingers on one screen, which brings it to the end of a quest or a tower.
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

private:
    /// What tells a control from others. The rows of a list share one.
    using Kind = std::size_t;
    struct Control {
        DisplayObject* object;
        Kind kind;
        double weight;
    };
    using Controls = std::vector<Control>;

    /// From bottom to top.
    void collect(DisplayObject& object, Kind within, Controls& found);
    double weightOf(const DisplayObject& control, Kind kind);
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
    bool lingering_ = false;
    std::unordered_map<Kind, int> tries_;
    std::set<QString> reached_;
    QStringList trail_;
};

} // namespace brisko::test
