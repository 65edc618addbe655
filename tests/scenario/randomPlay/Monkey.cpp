/*
 * Plays the game at random, with its choices thrown by dice_. One call of act is one action: it
 * types into a focused field, or taps, drags, scrolls, holds or presses a key. To aim, controls
 * gathers what can be tapped and weighs it, draw picks one by weight, and aim keeps it only if a
 * tap there would really reach it. Tries are counted by kind, so what was tapped often becomes
 * less likely. Actions are noted in trail_ before they are carried out, and the classes touched
 * are gathered in reached_.
 */
#include "tests/scenario/randomPlay/Monkey.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/RadioButton.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/text/TextField.h"
#include "platform/time/MainLoop.h"
#include "tools/drive/Finder.h"

#include <QRegularExpression>

namespace brisko::test {
namespace {

constexpr double LIKING_FOR_BUTTONS = 3;
// Used both ways: retreat makes exits this many times likelier, and a monkey that lingers makes
// them this many times rarer.
constexpr double LIKING_FOR_EXITS = 10;

// A text field counts only if it can be edited, even when it listens for clicks. Anything else
// counts when it listens for a click or a press.
bool isControl(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->editable();
    return object.hasEventListener(MouseEvent::CLICK) || object.hasEventListener(MouseEvent::MOUSE_DOWN);
}

bool isChoice(const DisplayObject& object) {
    return dynamic_cast<const CheckBox*>(&object) || dynamic_cast<const RadioButton*>(&object);
}

bool isExit(const DisplayObject& control) {
    // Found anywhere in the name or tag and in any case, so btnClose is an exit; 首页 must be the
    // whole text.
    static const QRegularExpression exits("close|back|skip|cancel|return|^首页$",
                                          QRegularExpression::CaseInsensitiveOption);
    return control.name().contains(exits) || control.tag().contains(exits);
}

// Also true for the control itself, and false when there is no object.
bool isWithin(const DisplayObject* object, const DisplayObject* control) {
    while (object && object != control)
        object = object->parent();
    return object;
}

/// Whether it is as large as a screen, like the dimming under a pop-up.
bool shields(const DisplayObject& object) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite || !object.parent())
        return false;
    const QRectF bounds = drive::boundsInSight(object);
    return bounds.width() >= Stage::DESIGN_SIZE.width() && bounds.height() >= Stage::DESIGN_SIZE.height();
}

} // namespace

// With a keyboard open, half of the actions are typing. The others split by percent: 78 tap a
// control, 4 tap the last place again, 6 tap anywhere, 7 drag, 2 turn the wheel, 2 hold and 1
// presses a key.
void Monkey::act() {
    if (Keyboard::client() && dice_.oneIn(2))
        return type();
    const int percent = dice_.below(100);
    if (percent < 78) {
        tap(aim(controls()));
    } else if (percent < 82) {
        tap(Pointer::getInstance().position());
    } else if (percent < 88) {
        tap(pointIn(Stage::getInstance().rect()));
    } else if (percent < 95) {
        drag();
    } else if (percent < 97) {
        const QPointF point = pointIn(Stage::getInstance().rect());
        touch("wheel", point);
        Pointer::getInstance().wheel(point, dice_.between(-30, 10));
    } else if (percent < 99) {
        hold();
    } else {
        pressKey();
    }
}

// Overwrites the weights from controls, so earlier tries and crowds of like controls do not count
// here: an exit is simply ten times as likely as anything else. One time in eight it drags
// instead.
void Monkey::retreat() {
    if (dice_.oneIn(8))
        return drag();
    Controls all = controls();
    for (Control& control : all)
        control.weight = isExit(*control.object) ? LIKING_FOR_EXITS : 1;
    tap(aim(all));
}

void Monkey::note(const QString& action) {
    trail_ << QString("%1 ms: %2").arg(Clock::now()).arg(action);
}

QStringList Monkey::reached() const {
    return {reached_.begin(), reached_.end()};
}

// Walks the tree from parent to child and appends what it finds in that order, on which aim
// relies. The kind mixes the types and names on the way down, so the same button in two like rows
// has one kind.
void Monkey::collect(DisplayObject& object, Kind within, Controls& found) {
    // The developer's console is never covered, so aiming at its switch would be all there is to do under a pop-up.
    if (!object.isDrawn() || !object.isInteractive() || object.name() == u"consoleSwitch")
        return;
    // Skips the main menu with everything in it, so that a monkey that lingers stays on its page.
    if (lingers && object.name() == u"mainFunc")
        return;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    Kind kind = within * 31 + Kind(&typeid(object));
    // The name of a check box or radio button is left out, so that alike choices share one kind.
    if (!isChoice(object))
        kind = qHash(object.name(), kind);
    if (isControl(object) && object.parent()) {
        kind = qHash(object.tag(), kind);
        const bool isButton = typeid(object) == typeid(Button);
        // Plain buttons side by side are told apart by their place in the parent.
        if (isButton)
            kind += object.parent()->getChildIndex(&object);
        found.push_back({&object, kind, isButton ? LIKING_FOR_BUTTONS : 1});
    }
    if (sprite && sprite->mouseChildren())
        for (DisplayObject* child : sprite->children())
            collect(*child, kind, found);
}

Monkey::Controls Monkey::controls() {
    Controls found;
    collect(Stage::getInstance(), 0, found);
    std::unordered_map<Kind, int> ofKind;
    for (const Control& control : found)
        ++ofKind[control.kind];
    // A kind shares its weight among its members: 20 like rows of weight 1 get 0.05 each, so a
    // long list does not crowd out a single button. The members must be counted before any weight
    // is divided. Each earlier try lowers the weight further, unless the monkey lingers.
    for (Control& control : found) {
        control.weight /= ofKind[control.kind];
        if (!lingers)
            control.weight /= 1 + tries_[control.kind];
        else if (isExit(*control.object))
            control.weight /= LIKING_FOR_EXITS;
    }
    return found;
}

// Takes a copy, because controls that cannot be hit are struck off until one can. Each failed
// round removes at least one, so the loop ends, at worst with a point anywhere on the stage.
QPointF Monkey::aim(Controls controls) {
    while (!controls.empty()) {
        const auto control = draw(controls);
        const QRectF area = drive::boundsInSight(*control->object);
        if (area.isEmpty()) {
            controls.erase(control);
            continue;
        }
        const QPointF point = pointIn(area);
        const DisplayObject* target = HitTest::targetAt(point);
        if (isWithin(target, control->object)) {
            ++tries_[control->kind];
            return point;
        }
        // Under a cover as large as the screen, whatever was collected before the drawn control is
        // taken as covered too. If the control at index 30 is drawn, 31 go at once instead of one
        // by one.
        const bool allBelowIsCovered = !isWithin(control->object, target) && shields(*target);
        controls.erase(allBelowIsCovered ? controls.begin() : control, control + 1);
    }
    return pointIn(Stage::getInstance().rect());
}

Monkey::Controls::iterator Monkey::draw(Controls& controls) {
    double total = 0;
    for (const Control& control : controls)
        total += control.weight;
    double left = dice_.fraction() * total;
    // With weights 3, 1, 1 and a throw of 0.7, left is 3.5, then 0.5, then below 0, so the second
    // is drawn. The search stops short of the last entry, which is thus the answer if rounding
    // leaves a rest. The list must not be empty.
    return std::find_if(controls.begin(), controls.end() - 1,
                        [&left](const Control& control) { return (left -= control.weight) < 0; });
}

QPointF Monkey::pointIn(const QRectF& area) {
    return {area.x() + area.width() * dice_.fraction(), area.y() + area.height() * dice_.fraction()};
}

// Only writes the trail, and has to run before the gesture, which may change what lies under the
// point. The path leaves out the root, which has no parent.
void Monkey::touch(const char* gesture, QPointF point) {
    QString path;
    for (const DisplayObject* object = HitTest::targetAt(point); object->parent(); object = object->parent()) {
        const QString className = *reached_.insert(object->className()).first;
        path.prepend(" > " + (object->name().isEmpty() ? className : object->name()));
    }
    note(QString("%1 %2 %3").arg(gesture).arg(int(point.x())).arg(int(point.y())) + path);
}

void Monkey::tap(QPointF point) {
    touch("tap", point);
    gestures::tap(point);
}

void Monkey::drag() {
    const QPointF from = dice_.oneIn(2) ? aim(controls()) : pointIn(Stage::getInstance().rect());
    // Mostly along one axis, up to 500 either way, with at most 40 of drift across it.
    const double far = dice_.between(-500, 500);
    const double aside = dice_.between(-40, 40);
    touch("drag", from);
    gestures::drag(from, from + (dice_.oneIn(2) ? QPointF(far, aside) : QPointF(aside, far)), dice_.between(50, 400));
}

/// Much can change under a finger that stays down.
void Monkey::hold() {
    const QPointF point = aim(controls());
    touch("hold", point);
    Pointer::getInstance().press(point);
    // The game runs on between press and release, so the control may be gone when the finger
    // lifts.
    MainLoop::advance(dice_.between(100, 1200));
    Pointer::getInstance().release(point);
}

void Monkey::type() {
    static const QStringList texts{"1",
                                   "1004",
                                   "-7",
                                   "99999999999",
                                   " ",
                                   "drake",
                                   "麦哲伦",
                                   "a@b.cn",
                                   "sailor77",
                                   "<b>&lt;<font size='",
                                   "{0}%1%s",
                                   "../../x",
                                   "🚢\n⚓",
                                   "\"'\\;--",
                                   "anchors-aweigh",
                                   QString(300, u'浪')};
    // Two times in three the old text is selected first and so replaced; otherwise the new text
    // joins it.
    if (!dice_.oneIn(3))
        gestures::key(Qt::Key_A, Qt::ControlModifier);
    const QString text = dice_.pick(texts);
    // Cut to 20 characters, as one of the texts is 300 long.
    note("type " + text.left(20));
    Keyboard::type(text);
    if (dice_.oneIn(4))
        pressKey();
}

void Monkey::pressKey() {
    static constexpr Qt::Key keys[]{Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,
                                    Qt::Key_Left,   Qt::Key_Up,        Qt::Key_Escape, Qt::Key_Back};
    const Qt::Key key = dice_.pick(keys);
    note("key " + QString::number(key, 16));
    gestures::key(key);
}

} // namespace brisko::test
