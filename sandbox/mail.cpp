// The message box: a mail of each kind for a newcomer, and what their buttons do.

#include "sandbox/mail.h"

#include "model/ids/GameFuncType.h"
#include "net/MessageMessages.h"
#include "platform/io/Json.h"
#include "sandbox/battle.h"
#include "sandbox/friends.h"
#include "sandbox/menus.h"
#include "sandbox/paging.h"

#include <QDateTime>

namespace brisko::sandbox {

namespace {

using Operation = MailOperationType;

// sendMail() cuts the list to this length after each insert, so the oldest mail falls off the
// back, along with an attachment nobody has taken yet.
constexpr std::size_t mailsKept = 100;
constexpr int revengeGold = 800;

// Declared ahead because Mailbox::start() calls it.
void sendSamples(Call& call);

struct Mailbox {
    static constexpr auto section = "mail";

    // The samples go through sendMail(), which fetches the mailbox by call.state<Mailbox>() again,
    // so that call must already find this object while start() is running.
    void start(Call& call) { sendSamples(call); }

    /// The newest first.
    std::vector<Mail> mails;
    // Counts up from 1 and stays as it is when the box is emptied, so a new mail doesn't take the
    // id of a deleted one.
    int lastId = 0;
    // Mails sent since the client last asked for a list.
    int unseen = 0;
};

void sendSamples(Call& call) {
    for (const Row& row : call.table("mails")) {
        Reward attachment = Reward::of(row);
        attachment.cardId = row.number("card");
        const int senderId = row.number("sender");
        // The table is asked for an npc just when the row names a sender; with sender 0 the
        // placeholder becomes empty text.
        const QString title = row.text("title").replace("{sender}", senderId ? npc(call, senderId).name : QString());
        sendMail(call, {title, row.number("operation"), senderId, row.text("content"), attachment});
    }
}

// The fight test has to come first: a raid mail names its attacker as sender, and would otherwise
// land in the friend box.
int boxOf(const Mail& mail) {
    if (mail.operation == Operation::FIGHT)
        return MailBoxType::FIGHT;
    return mail.senderId ? MailBoxType::FRIEND : MailBoxType::SYSTEM;
}

Long longOf(int id) {
    return Long::fromValue(static_cast<std::uint64_t>(id));
}

Shared<MessageEntity> recordOf(const Mail& mail) {
    // A card's picture wins over an item's; a mail without either carries "0".
    const int picture = mail.attachment.cardId ? mail.attachment.cardId : mail.attachment.itemId;
    return share(MessageEntity{longOf(mail.id), longOf(mail.senderId), boxOf(mail), mail.operation, mail.title,
                               mail.content, Json::write(QJsonObject{{"smallIcon", QString::number(picture)}}),
                               QDateTime::fromMSecsSinceEpoch(mail.sentAt).toString("yyyy-MM-dd HH:mm")});
}

void listMail(Call& call, int box, int start) {
    Mailbox& mailbox = call.state<Mailbox>();
    List<MessageEntity> all;
    for (const Mail& mail : mailbox.mails) {
        if (box == MailBoxType::ALL || box == boxOf(mail))
            all.push_back(recordOf(mail));
    }
    // Goes out with the first page, so paging on doesn't repeat it.
    if (start == 0)
        sendFriendConstants(call);
    // The total is that of the chosen box, not of the page: with 30 friend mails among 80, the
    // client is told 30.
    call.send(GC_MESSAGE_LIST, 0, pageOf(all, start), static_cast<int>(all.size()), box);
    // Whichever box or page is asked for, all mail counts as seen; the badge is sent again just
    // when there was something to clear.
    if (std::exchange(mailbox.unseen, 0) > 0)
        setBadge(call, GameFuncType::INFO, 0);
}

// The outcome is settled and the gold is on the role before playBattle() is handed both; a defeat
// pays 0.
void takeRevenge(Call& call, const Npc& rival) {
    const Fleet enemy = fleetOf(call, rival);
    const bool won = outguns(call, enemy);
    const int gold = won ? revengeGold : 0;
    call.role().gold += gold;
    playBattle(call, {.type = BattleType::MULTI, .enemy = enemy, .won = won, .gold = gold});
}

void operate(Call& call, Long id) {
    // The mail leaves the box before it pays out, so a second tap on the same button finds nothing
    // and grants nothing.
    const std::optional<Mail> mail = takeMail(call, id);
    if (!mail)
        return;
    if (mail->operation == Operation::FIGHT)
        takeRevenge(call, npc(call, mail->senderId));
    else if (!describe(call, mail->attachment).isEmpty())
        grantWithTip(call, mail->attachment);
}

/// Whoever gets a word answers it at once.
void answerWord(Call& call, Long receiverId, const QString& word) {
    if (const std::optional<Npc> receiver = findNpc(call, receiverId)) {
        // One arg() call fills both places in a single pass, so a "%1" typed by the player stays
        // as typed. The quote stops after 20 characters.
        const QString title = QString("%1回复了你的留言“%2”：收到，海上见！").arg(receiver->name, word.left(20));
        sendMail(call, {title, Operation::LEAVE_WORD, receiver->id});
    }
}

} // namespace

void sendMail(Call& call, Mail mail) {
    Mailbox& mailbox = call.state<Mailbox>();
    mail.id = ++mailbox.lastId;
    mail.sentAt = call.world.now();
    mailbox.mails.insert(mailbox.mails.begin(), std::move(mail));
    // The minimum keeps resize() from padding a short list with blank mails: 101 become 100, while
    // 3 stay 3.
    mailbox.mails.resize(std::min(mailbox.mails.size(), mailsKept));
    setBadge(call, GameFuncType::INFO, ++mailbox.unseen);
}

std::optional<Mail> takeMail(Call& call, Long id) {
    std::vector<Mail>& mails = call.state<Mailbox>().mails;
    const auto found = std::ranges::find_if(mails, [&](const Mail& mail) { return longOf(mail.id) == id; });
    if (found == mails.end())
        return std::nullopt;
    // Copied out first, since erase() invalidates the iterator and the caller still needs the
    // mail.
    const Mail mail = *found;
    mails.erase(found);
    call.send(GC_MESSAGE_DELETED, id);
    return mail;
}

void serveMail(Routes& routes) {
    // Fetching the state is enough here: it lets a newcomer's mailbox start, samples and badge
    // included, before the message box is first opened.
    routes.onEnterWorld([](Call& call) { call.state<Mailbox>(); });
    routes.on(CG_QUERY_MESSAGE_LIST, listMail);
    routes.on(CG_MESSAGE_OPERATION, operate);
    routes.on(CG_SEND_SOCIALITY_NORMAL_MESSAGE, answerWord);
    routes.command("消息", "收到各类邮件", sendSamples);
    routes.command("消息", "清空邮件", [](Call& call) {
        call.state<Mailbox>().mails.clear();
        call.tip("邮件已清空");
    });
}

} // namespace brisko::sandbox
