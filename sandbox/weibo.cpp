// Two invented microblogs: their authorisation, and binding, sharing and its rewards. Nothing is posted anywhere.

#include "model/records/AdventureRecords.h"
#include "model/records/SocialRecords.h"
#include "net/WeiboMessages.h"
#include "platform/io/Json.h"
#include "sandbox/bag.h"
#include "sandbox/cards.h"

namespace brisko::sandbox {

namespace {

// The app name is the key in requests and bindings; the other name is for display.
struct Service {
    QString appName;
    QString name;
};

const Service services[] = {{"sina_weibo", "浪花微博"}, {"qq_weibo", "漂流微博"}};
// Used by the redirect in decide, by the page route and by the settings element, which have to
// agree.
const QString callbackPath = "/weibo/callback";
// What decide sends back for a yes, and what bind demands. The whole query is compared, not just
// the value of its code.
const QString grantedQuery = "code=sample-code&state=1";
constexpr int rewardItem = 107;

// Shares never fall below the rewards claimed: post raises the first, and reward raises the second
// only while something is due.
struct Binding {
    int shares = 0;
    int rewardsClaimed = 0;

    int rewardsDue() const { return shares - rewardsClaimed; }
};

// A service is bound exactly when it has an entry here, even one with no shares.
struct Microblogs {
    static constexpr auto section = "microblogs";
    /// By app name.
    std::map<QString, Binding> bindings;
};

/// Where the buttons of content/settings/www/pages/weibo.html lead.
WebReply decide(World& world, const WebRequest& request) {
    // Any answer other than "allow" counts as a refusal.
    const QString query = request.query["answer"] == "allow" ? grantedQuery : "error_uri=denied";
    return WebReply::redirect(world.host + callbackPath + '?' + query);
}

// Looks up with contains and at, as the map is const here; an unbound service is listed with
// zeros.
void sendServices(Call& call) {
    const auto& bindings = call.state<Microblogs>().bindings;
    List<WeiboInfoData> list;
    for (const auto& [appName, name] : services) {
        const bool bound = bindings.contains(appName);
        const Binding binding = bound ? bindings.at(appName) : Binding();
        list.push_back(share(WeiboInfoData{appName, name, bound, binding.shares, binding.rewardsDue()}));
    }
    call.send(GC_WEIBO_LIST, list);
}

/// Null, with the player told why, for a service that is not bound.
Binding* bindingWith(Call& call, const QString& appName) {
    auto& bindings = call.state<Microblogs>().bindings;
    // Tested first, because operator[] on a missing name would create the entry and so bind the
    // service. The pointer stays valid while the entry exists, as a std::map does not move its
    // elements.
    if (bindings.contains(appName))
        return &bindings[appName];
    call.tip("请先绑定微博");
    return nullptr;
}

// Parses anew at each call. The "source" of a request is itself JSON in a string, so bind and post
// call this twice, one inside the other.
QString memberOf(const QString& json, const QString& name) {
    return Json::parse(json)[name].toString();
}

void bind(Call& call, const QString& request) {
    if (memberOf(memberOf(request, "source"), "code") != grantedQuery)
        return call.tip("授权无效，请重试");
    // Leaves an existing entry alone, so binding again keeps the shares and the claimed rewards.
    call.state<Microblogs>().bindings.try_emplace(memberOf(request, "app_name"));
    call.tip("绑定成功");
    sendServices(call);
}

void proposePost(Call& call, const QString& appName) {
    const QString post = "我是%1，正率领一支%2级的舰队纵横四海。快来 Brisko，和我一起扬帆吧！";
    // Both values go into a single arg call, so a "%2" in the player's name is not taken for a
    // placeholder.
    call.send(GC_WEIBO_CONTENT, appName, post.arg(call.role().name, QString::number(call.role().level)));
}

void post(Call& call, const QString& request) {
    Binding* binding = bindingWith(call, memberOf(request, "app_name"));
    if (!binding)
        return;
    // Checked before the share is counted, so a comment of blanks earns no reward.
    if (memberOf(memberOf(request, "source"), "comment").trimmed().isEmpty())
        return call.tip("分享的内容不能为空");
    ++binding->shares;
    call.tip("分享成功，可以领奖了");
    sendServices(call);
}

/// Each post earns one: a card and an item by turns.
void reward(Call& call, const QString& appName) {
    Binding* binding = bindingWith(call, appName);
    if (!binding)
        return;
    if (binding->rewardsDue() == 0)
        return call.tip("没有可以领取的奖励");
    // The count is raised first, so the first claim gives a card, the second an item, the third a
    // card again. Each service keeps its own turn.
    if (++binding->rewardsClaimed % 2 == 1) {
        const Card card = grantCard(call, rollModel(call, 3, 4));
        call.send(GC_WEIBO_CARD_REWARD, cardReward(call, card), cardGrowth(call, card));
    } else {
        const Row& item = call.table("items").row(rewardItem);
        giveItem(call, rewardItem);
        call.send(GC_WEIBO_ITEM_REWARD, share(ItemRewardInfoData{item.text("name"), item.text("description"),
                                                                 item.text("id"), item.number("quality")}));
    }
    sendServices(call);
}

// Builds the element that tells the client of the services and of the callback address. The text
// "{host}" stays in it as written, and "%1" appears twice in an app's element, so both places get
// the app name.
QString settingsElement() {
    QString element = R"(<weibo game_name="brisko" game_id="8640" callBackUrk="{host})" + callbackPath + "\">";
    for (const auto& [appName, name] : services)
        element += QString(R"(<app app_name="%1" weiboname="%2" weibourl="{host}/pages/weibo.html?app=%1"/>)")
                       .arg(appName, name);
    return element + "</weibo>";
}

} // namespace

// Authorisation runs from the page named in the settings to decide, from there by redirect to the
// callback page, and ends in bind.
void serveWeibo(Routes& routes) {
    routes.setting(settingsElement());
    routes.page("/weibo/decide", decide);
    // The page shows only a colour, as the outcome is in the query of its address.
    routes.page(callbackPath, [](World&, const WebRequest&) { return WebReply::html("<body bgcolor='#0e2a47'>"); });

    routes.on(CG_WEIBO_LIST, sendServices);
    routes.on(CG_WEIBO_BIND, bind);
    routes.on(CG_WEIBO_CONTENT, proposePost);
    routes.on(CG_WEIBO_SEND, post);
    routes.on(CG_WEIBO_REWARD, reward);
}

} // namespace brisko::sandbox
