-- The operator's web pages, which the settings and platform files link to.

local STYLE = [[
body { margin: 0; min-height: 100vh; font: 4.2vmin/1.6 "Noto Sans CJK SC", sans-serif; color: #f3e7c6;
    background: linear-gradient(#14466a, #091e38); }
h1 { margin: 0; padding: 1.1em 0.6em; text-align: center; color: #ffd873; text-shadow: 0 2px 4px #000;
    background: radial-gradient(at 50% 0, #14929c, transparent 75%); border-bottom: 2px solid #d9a441; }
section { margin: 1em; padding: 0.7em 1em; border: 2px solid #d9a441; border-radius: 0.5em; color: #3b2310;
    background: linear-gradient(#fffaea, #f1e0b5); box-shadow: 0 3px 8px #0008; }
h2 { margin: 0; font-size: 1.15em; color: #8a2a14; }
p { margin: 0.2em 0; }
]]

--- Each article is a heading and a paragraph.
local function page(name, title, articles)
    local sections = each(articles, function(article)
        return ("<section><h2>%s</h2><p>%s</p></section>\n"):format(unpack(article))
    end)
    sandboxFile("www/pages/" .. name .. ".html", ([[
<!DOCTYPE html>
<html lang="zh-CN">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>%s</title>
<style>%s</style></head>
<body><h1>%s</h1>
%s</body>
</html>
]]):format(title, STYLE, title, table.concat(sections)))
end

page("activity", "港口活动", {
    { "登录奖励", "连续登录即可领取补给，第八天赠送无双战舰「曙光号」。" },
    { "每日签到", "点击母港的「签到」，每天都有一份礼物。" },
    { "强敌出没", "出海时可能遇上深海的强敌。叫上好友一起讨伐，战利品人人有份。" },
})

page("site", "Brisko 官方网站", {
    { "扬帆起航", "招募武将，收集战舰，组建一支属于你的舰队。" },
    { "新手指南", "先在「阵容」里安排武将，再去「任务」出海。多余的卡牌可以拿来「强化」。" },
    { "精力与杀气", "任务消耗精力，竞技和抢夺消耗杀气。两者都会随时间恢复。" },
})

page("forum", "船长酒馆", {
    { "第一张卡选谁？", "老舵手阿海：想打得快就选红绫，想走得远就带上白芷。" },
    { "灯塔越爬越难", "追鲸少年：先把装备强化一遍再上去，别问我是怎么知道的。" },
    { "招探险的同伴", "珊瑚姑娘：每天都在线，看到就加个好友吧！" },
})

page("account", "账号中心", {
    { "绑定账号", "快速账号只保存在这台设备上。点击母港的「绑定」，换了设备也能继续航程。" },
    { "保管好密码", "不要把密码告诉任何人，也不要与其他网站使用相同的密码。" },
})

page("update", "版本更新", {
    { "获取新版本", "这是本地沙盒的示例页面。正式运营时，玩家在这里下载最新的客户端。" },
})
