/*
 * Declares the row whose child pointers stay null until createChildren has run, which must happen
 * before draw uses them.
 */
#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/containers/IItemRender.h"

namespace brisko {

class BitmapImage;
class DownloadImage;
class Label;
struct ReportRow;

/// One unit in the comparison of the lineups.
class PetItemRender : public Group, public IItemRender {
public:
    void setData(const ListItem& item) override;

private:
    void createChildren() override;
    void draw(const ReportRow& row);

    // Of the won and lost pairs below, draw shows one background and one icon at a time.
    BitmapImage* bgWin = nullptr;
    BitmapImage* bgLose = nullptr;
    DownloadImage* photoImg = nullptr;
    BitmapImage* deadImg = nullptr;
    BitmapImage* iconWin = nullptr;
    BitmapImage* iconLose = nullptr;
    Label* txtName = nullptr;
    Label* txtAttack = nullptr;
    Label* txtDefence = nullptr;
    Label* txtHP = nullptr;
};

} // namespace brisko
