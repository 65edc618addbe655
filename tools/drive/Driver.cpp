/*
 * Works the client's display as a user's hand would: it finds what a query names, taps, scrolls
 * and types, and lets time pass. The functions can be called directly or through execute(), which
 * reads one line of text and answers with JSON. What cannot be done is thrown as a Refusal that
 * says why, and execute() turns it into an answer. Display objects are looked up for each action
 * and not kept for the next.
 */
#include "tools/drive/Driver.h"

#include "platform/display/HitTest.h"
#include "platform/display/Screen.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/time/MainLoop.h"
#include "tools/drive/Finder.h"

#include <QJsonArray>

namespace brisko::drive {
namespace {

// With 200 ms after each turn, scrollTo() gives up after 80 seconds of advanced time.
constexpr int MAX_WHEEL_TURNS = 400;
constexpr Milliseconds WHEEL_PAUSE = 200;
/// One notch of the wheel.
constexpr double WHEEL_LINES = 3;
constexpr double MAX_NUMBER = 1e9;

// Never returns an empty list; callers rely on that when they take the front or the back.
std::vector<DisplayObject*> matchesOf(const QString& query) {
    std::vector<DisplayObject*> matches = findAll(query);
    if (matches.empty())
        throw Refusal("nothing shown is called \"" + query + '"');
    return matches;
}

QJsonObject treeOf(const DisplayObject& object) {
    QJsonArray children;
    for (const DisplayObject* child : shownChildren(object))
        children << treeOf(*child);
    const QRect bounds = object.shownBounds().toRect();
    return {{"class", object.className()},
            {"name", object.name().isEmpty() ? object.tag() : object.name()},
            {"text", object.shownText()},
            {"bounds", QJsonArray{bounds.x(), bounds.y(), bounds.width(), bounds.height()}},
            {"children", children}};
}

/// Empty unless `text` is exactly `count` numbers.
std::vector<double> numbersIn(const QString& text, std::size_t count) {
    std::vector<double> numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        // Negated so that NaN fails too; infinity and 1e9 itself fail by the limit. One bad word
        // voids the whole text.
        if (!isNumber || !(std::abs(numbers.back()) < MAX_NUMBER))
            return {};
    }
    return numbers.size() == count ? numbers : std::vector<double>();
}

// The count has to be at least 1, since an empty result stands for failure.
std::vector<double> requireNumbers(const QString& text, std::size_t count) {
    std::vector<double> numbers = numbersIn(text, count);
    if (numbers.empty())
        throw Refusal(QString("expected %1 number(s)").arg(count));
    return numbers;
}

Qt::Key keyNamed(const QString& name) {
    static const QHash<QString, Qt::Key> keys{
        {"enter", Qt::Key_Return}, {"backspace", Qt::Key_Backspace}, {"back", Qt::Key_Back}};
    if (!keys.contains(name))
        throw Refusal("unknown key \"" + name + '"');
    return keys[name];
}

void act(const QString& command, const QString& rest) {
    if (command == "wait") {
        MainLoop::advance(Milliseconds(requireNumbers(rest, 1)[0]));
    } else if (const auto at = numbersIn(rest, 2); command == "tap" && !at.empty()) {
        gestures::tap({at[0], at[1]});
    } else if (command == "tap") {
        tap(rest);
    } else if (command == "drag") {
        const auto way = requireNumbers(rest, 4);
        gestures::drag({way[0], way[1]}, {way[2], way[3]});
    } else if (command == "type") {
        type(rest);
    } else if (command == "key") {
        gestures::key(keyNamed(rest));
    } else if (command == "shot") {
        shot(rest);
    } else {
        throw Refusal("unknown command \"" + command + '"');
    }
}

/// On the topmost match that a finger could reach.
std::optional<QPointF> pointOnAny(const std::vector<DisplayObject*>& matches) {
    // From the back, since later matches lie on top; one that cannot be tapped gives way to the
    // next below.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match)
        if (const auto point = pointToTap(**match))
            return point;
    return std::nullopt;
}

QPointF requirePointToTap(const QString& query) {
    const std::vector<DisplayObject*> matches = matchesOf(query);
    if (const auto point = pointOnAny(matches))
        return *point;
    // No match can be tapped, so the refusal speaks of the topmost: either no part of it is
    // visible, or it names what the hit test finds at the middle of the visible part.
    const QRectF bounds = boundsInSight(*matches.back());
    throw Refusal(describe(*matches.back()) + (bounds.isEmpty()
                                                   ? " is out of sight"
                                                   : " lies under " + describe(*HitTest::targetAt(bounds.center()))));
}

} // namespace

void tap(const QString& query) {
    gestures::tap(requirePointToTap(query));
}

void scrollTo(const QString& query) {
    for (int turn = 0; turn < MAX_WHEEL_TURNS; ++turn) {
        // Looked up again at each turn, because the wheel and the time passed may have changed
        // what is shown. The first match counts here, whereas a tap prefers the last.
        const DisplayObject& object = *matchesOf(query).front();
        const QPointF centre = object.shownBounds().center();
        const DisplayObject* viewport = object.parent();
        // Climbs to the nearest clipping ancestor that is itself in sight but does not show the
        // object's centre. When none is left there is nothing to scroll, though the object may
        // still be covered.
        while (viewport && (!viewport->clipRect() || boundsInSight(*viewport).isEmpty() ||
                            boundsInSight(*viewport).contains(centre)))
            viewport = viewport->parent();
        if (!viewport)
            return;
        const QRectF sight = boundsInSight(*viewport);
        // With a viewport from y 100 to 500, a centre at 50 lies before it and the wheel turns by
        // +3; at 600 it turns by -3.
        const bool before = centre.y() < sight.top() || centre.x() < sight.left();
        Pointer::getInstance().wheel(sight.center(), before ? WHEEL_LINES : -WHEEL_LINES);
        MainLoop::advance(WHEEL_PAUSE);
    }
    throw Refusal('"' + query + "\" does not scroll into sight");
}

QPointF reach(const QString& query) {
    // An object without a point to tap may just be scrolled away. If scrolling does not help, the
    // second lookup throws with the reason.
    if (!pointOnAny(findAll(query)))
        scrollTo(query);
    return requirePointToTap(query);
}

void type(const QString& text) {
    if (!Keyboard::type(text))
        throw Refusal("no field has the focus");
}

void shot(const QString& path) {
    if (!Screen::photograph().save(path, "png"))
        throw Refusal("cannot write " + path);
}

QJsonObject tree() {
    return treeOf(Stage::getInstance());
}

QJsonObject execute(const QString& line) {
    const QString command = line.section(' ', 0, 0);
    if (command == "tree")
        return {{"ok", true}, {"tree", tree()}};
    try {
        // Passes on all that follows the first blank, further blanks included: "drag 1 2 3 4"
        // gives "1 2 3 4". Exceptions other than a Refusal go through to the caller.
        act(command, line.section(' ', 1));
        return {{"ok", true}};
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

} // namespace brisko::drive
