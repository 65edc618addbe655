/*
 * Makes a label's field multi-line and word-wrapping with a larger default size, applied after the
 * label's own init has run.
 */
#include "framework/ui/controls/Text.h"

#include "platform/text/TextField.h"

namespace brisko {
namespace {

constexpr double DEFAULT_WIDTH = 200;
constexpr double DEFAULT_HEIGHT = 100;

} // namespace

bool Text::selectable() const {
    return tf()->selectable();
}

void Text::init() {
    Label::init();
    tf()->setMultiline(true);
    tf()->setWordWrap(true);
    setActualSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

} // namespace brisko
