#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/weibo/Global.h"

namespace brisko {

class BitmapImage;
class DraftArea;
class Label;

/// The editor of a microblog post. It offers the server's text, which the first press erases.
class WeiboMsgPanel : public Group, public IResponder {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void propose(const QString& appName, const QString& text);
    void startCounting();
    void count();
    void send();
    void hide() { setVisible(false); }

    BitmapImage* weiboName = nullptr;
    DraftArea* m_weiboText = nullptr;
    Label* txtLeavingNum = nullptr;

    WeiboData weiboData_;
    ResponderMediator mediator_;
};

} // namespace brisko
