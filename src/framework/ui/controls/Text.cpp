#include "framework/ui/controls/Text.h"

#include "platform/text/TextField.h"

namespace brisko {

bool Text::selectable() const {
    return tf()->selectable();
}

void Text::init() {
    Label::init();
    tf()->setMultiline(true);
    tf()->setWordWrap(true);
    setActualSize(200, 100);
}

} // namespace brisko
