#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class Label;

/// The caption line with a side's name, attack and defence.
class PlayerInfo : public Group {
public:
    void refresh(bool isSelf, const QString& name, int attack, int defence);
    void clear();

private:
    void createChildren() override;

    Label* txtCamp = nullptr;
    Label* txtAttack = nullptr;
    Label* txtDefence = nullptr;
};

} // namespace brisko
