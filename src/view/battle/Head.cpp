/*
 * Shows a small card picture in a frame, greyed when the hit points are 0 or less. clear() also
 * undoes the greying, so the head can be used again for another unit.
 */
#include "view/battle/Head.h"

#include "components/DownloadImage.h"
#include "framework/utils/ColorUtil.h"
#include "services/ResourcePath.h"
#include "view/battle/BattleArt.h"

namespace brisko {

void Head::createChildren() {
    setActualSize(90, 90);
    add(BattleArt::picture("头像框.png"));
    photoImg = add<DownloadImage>({.name = "photoImg", .frame = {5, 5, 80, 80}});
}

void Head::refresh(int photo, int hp) {
    photoImg->setSource(ResourcePath::getSmallCard(photo));
    ColorUtil::setGreyed(*photoImg, hp <= 0);
}

void Head::clear() {
    photoImg->setSource(nullptr);
    ColorUtil::setGreyed(*photoImg, false);
}

} // namespace brisko
