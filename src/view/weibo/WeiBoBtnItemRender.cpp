/*
 * Draws a microblog row by pairing the server's record with the settings of the same weiboId.
 */
#include "view/weibo/WeiBoBtnItemRender.h"

#include "components/Theme.h"
#include "model/records/SocialRecords.h"
#include "view/weibo/ShareWeiItem.h"

namespace brisko {

void WeiBoBtnItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 156);
    bg = Theme::picture("Art('gameAssets/settings/weiboRow.png')");
}

void WeiBoBtnItemRender::draw(const WeiboInfoData& info) {
    // The background survives this because bg holds a reference; it is added again first, so it
    // lies beneath the controls.
    removeAllChild();
    add(bg, {.name = "bg"});
    auto* item = add<ShareWeiItem>();
    if (const auto service = Global::m_weiboDic.find(info.weiboId); service != Global::m_weiboDic.end())
        item->weiBoData = service->second;
    item->weiBoInfoData = data();
    // Runs only after both records are assigned, since it reads them.
    item->updateData();
}

} // namespace brisko
