#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class GraphicNumber2;
class Label;
class ShineLabel;
struct UserInfo;

/// The player's name and figures, at `Theme::headerArea`. A tap on it asks for the detail pop-up.
class PlayerInfoFace : public Group {
protected:
    void createChildren() override;

private:
    GraphicNumber2* addFigure(const char* name, QPointF at);
    void draw();

    Label* roleName = nullptr;
    ShineLabel* level = nullptr;
    BitmapImage* greenbar = nullptr;
    Label* exp = nullptr;
    GraphicNumber2* gold = nullptr;
    GraphicNumber2* diamond = nullptr;
    GraphicNumber2* vim = nullptr;
    GraphicNumber2* kill = nullptr;
};

/// Calls `redraw` whenever the name or a figure of the record changes.
void watchFigures(const UserInfo& user, const Callback<>& redraw);

} // namespace brisko
