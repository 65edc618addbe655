#pragma once

#include "components/BaseView.h"

namespace brisko {

class Label;

/// Announces that a grave's boss is beaten, and leads back to the start of the mode.
class TombSuccessPanel : public BaseView {
public:
    void showwin(const QString& name, int playerGold, int helpersGold);

private:
    void createChildren() override;
    void close();

    Label* tombname = nullptr;
    Label* playergold = nullptr;
    Label* friendgold = nullptr;
};

} // namespace brisko
