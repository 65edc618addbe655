#pragma once

#include "framework/ui/controls/TextArea.h"

namespace brisko {

/// A text area to write a message in. It can suggest one, in grey, which the first press erases.
class DraftArea : public TextArea {
public:
    static constexpr EventType<> ERASED{"erased"};

    void suggest(const QString& text);
    /// Shows a text that no press erases.
    void setDraft(const QString& text);

private:
    void init() override;
    void erase();
};

} // namespace brisko
