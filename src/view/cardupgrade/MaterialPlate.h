#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class Label;

/// A card that is used up, as the material picker and the assist list offer it. Taps on it reach it only from its
/// frame and its button.
class MaterialPlate : public Group {
public:
    /// The frame's picture in the card upgrade library, without its ending.
    void setBgSource(const QString& name);
    void setTitleName(const QString& text);
    void showCard(const QString& name, int rank, const QString& iconId, int count);

protected:
    void createChildren() override;

private:
    BitmapImage* bg = nullptr;
    Label* title = nullptr;
    BitmapImage* head = nullptr;
    Label* cardName = nullptr;
    Label* quality = nullptr;
    Label* num = nullptr;
};

} // namespace brisko
