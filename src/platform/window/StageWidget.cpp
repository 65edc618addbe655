/*
 * Once a frame, present() turns the damaged parts of the stage into widget updates, and Qt answers
 * them with paintEvent, which fills the margins and lets Renderer draw the rest. Input runs the
 * other way: mouse positions go through the inverse of the same transform to Pointer, keys and
 * composed text to Keyboard. The transform is worked out from the two sizes on each call, so a
 * resize leaves nothing stale here.
 */
#include "platform/window/StageWidget.h"

#include "platform/display/Damage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/input/SoftKeyboard.h"
#include "platform/input/TextInputClient.h"
#include "platform/time/Frame.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QPainter>

namespace brisko {
namespace {

constexpr QRgb MARGIN_COLOR = 0x050C16;
/// Qt counts 120 to a notch of the wheel, which scrolls three lines.
constexpr double WHEEL_UNITS_PER_LINE = 40;

Qt::CursorShape shapeOf(Pointer::Look look) {
    switch (look) {
    case Pointer::Look::Arrow: return Qt::ArrowCursor;
    case Pointer::Look::Hand: return Qt::PointingHandCursor;
    case Pointer::Look::Text: return Qt::IBeamCursor;
    case Pointer::Look::Hidden: return Qt::BlankCursor;
    }
    return Qt::ArrowCursor;
}

// Press and release must map alike, or heldKeys_ would not find the key again.
Qt::Key keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Enter: return Qt::Key_Return;
    case Qt::Key_Escape: return Qt::Key_Back;
    default: return Qt::Key(event.key());
    }
}

// Control with Alt still types, because AltGr arrives that way on Windows. Return and Backspace
// carry control characters as their text, which are dropped here.
QString typedText(const QKeyEvent& event) {
    const QString text = event.text();
    const bool shortcut =
        event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    return text.isEmpty() || shortcut || text[0].category() == QChar::Other_Control ? QString() : text;
}

} // namespace

StageWidget::StageWidget() {
    current_ = this;
    // Qt no longer clears the background, so paintEvent has to cover each exposed pixel, margins
    // included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    Frame::getInstance().addEventListener(Frame::RENDER, &listener_, [this] { present(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, [this] {
        SoftKeyboard::setRect(stageToWidget().inverted().mapRect(QGuiApplication::inputMethod()->keyboardRectangle()));
    });
}

StageWidget::~StageWidget() {
    current_ = nullptr;
}

// The smaller ratio wins, so the whole stage fits. A 640 by 960 stage in an 800 by 600 widget gets
// min(1.25, 0.625) = 0.625, covers 400 by 600 and starts at x = 200. The offsets are floored to
// whole pixels.
QTransform StageWidget::stageToWidget() const {
    const QSizeF stage = Stage::getInstance().rect().size();
    const double scale = std::min(width() / stage.width(), height() / stage.height());
    const QSizeF spare = QSizeF(size()) - stage * scale;
    return {scale, 0, 0, scale, std::floor(spare.width() / 2), std::floor(spare.height() / 2)};
}

QPointF StageWidget::toStage(QPointF point) const {
    return stageToWidget().inverted().map(point);
}

void StageWidget::present() {
    // Rounded outwards, so that a widget pixel which the damage covers only in part is repainted
    // too: at scale 0.625, 1 to 3 becomes 0 to 2.
    for (const QRect& rect : Damage::take())
        update(stageToWidget().mapRect(QRectF(rect)).toAlignedRect());
    updateCursor();
    updateInputMethod();
}

void StageWidget::paintEvent(QPaintEvent* event) {
    const QRect shown = stageToWidget().mapRect(QRectF(Stage::getInstance().rect())).toRect();
    QPainter painter(this);
    // Margins are in widget pixels and must be filled before the painter takes the stage's
    // transform.
    for (const QRect& margin : event->region() - shown)
        painter.fillRect(margin, QColor(MARGIN_COLOR));
    painter.setTransform(stageToWidget());
    Renderer::paintStage(painter, event->region() & shown);
}

void StageWidget::resizeEvent(QResizeEvent*) {
    geometryWatchers.notify();
}

void StageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Pointer::getInstance().press(toStage(event->position()));
}

void StageWidget::mouseMoveEvent(QMouseEvent* event) {
    Pointer::getInstance().move(toStage(event->position()));
}

void StageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Pointer::getInstance().release(toStage(event->position()));
}

void StageWidget::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    // One notch of 120 gives 3 lines. A sideways turn counts only when there is no vertical one.
    Pointer::getInstance().wheel(toStage(event->position()), (turn.y() ? turn.y() : turn.x()) / WHEEL_UNITS_PER_LINE);
}

void StageWidget::leaveEvent(QEvent*) {
    Pointer::getInstance().leave();
}

void StageWidget::updateCursor() {
    if (const Qt::CursorShape shape = shapeOf(Pointer::getInstance().look()); shape != cursor().shape())
        setCursor(shape);
}

void StageWidget::keyPressEvent(QKeyEvent* event) {
    heldKeys_.insert(keyOf(*event));
    Keyboard::press(keyOf(*event), event->modifiers(), typedText(*event));
}

// The repeat test comes first, so that the releases Qt reports while a key is held leave it in
// heldKeys_ for the real one.
void StageWidget::keyReleaseEvent(QKeyEvent* event) {
    // Forms are sent when Enter is released: not again and again while it is held, nor when it ended a composition.
    if (!event->isAutoRepeat() && heldKeys_.remove(keyOf(*event)))
        Keyboard::release(keyOf(*event), event->modifiers());
}

void StageWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        Keyboard::type(event->commitString());
    // Passed on even when empty, which is how Qt reports that a composition has ended.
    Keyboard::compose(event->preeditString());
}

QVariant StageWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextInputClient* client = Keyboard::client();
    if (client && query == Qt::ImCursorRectangle)
        return stageToWidget().mapRect(client->caretRect());
    if (client && query == Qt::ImHints)
        return int(client->isSecret() ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone);
    return QWidget::inputMethodQuery(query);
}

void StageWidget::updateInputMethod() {
    const TextInputClient* client = Keyboard::client();
    const auto caret = client ? std::optional(client->caretRect()) : std::nullopt;
    // The exchange stores the new caret and yields the old one. Having no client counts as a value
    // of its own, so Qt is told when a client comes or goes as well as when the caret moves.
    if (std::exchange(caret_, caret) == caret)
        return;
    setAttribute(Qt::WA_InputMethodEnabled, client);
    QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints);
}

} // namespace brisko
