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
    void setTitleName(const QString& title);
    void showCard(const QString& name, int quality, const QString& iconId, int count);

protected:
    void createChildren() override;

private:
    BitmapImage* bg_ = nullptr;
    Label* title_ = nullptr;
    BitmapImage* head_ = nullptr;
    Label* cardName_ = nullptr;
    Label* quality_ = nullptr;
    Label* num_ = nullptr;
};

} // namespace brisko
