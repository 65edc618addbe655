#pragma once

#include "model/ids/MailTypes.h"
#include "sandbox/reward.h"

// Mail for the player, from any feature:
//
//     sendMail(call, {.title = "竞技场本周已结算"});
//     sendMail(call, {.title = "黑潮抢走了你的碎片", .operation = MailOperationType::FIGHT, .senderId = rival.id});
//     sendParcel(call, "讨伐强敌的奖励", {.gold = 500});

namespace brisko::sandbox {

struct Mail {
    QString title;
    /// A `MailOperationType`. It also decides the box.
    int operation = MailOperationType::READ;
    /// An Npc's id; 0 for the system.
    int senderId = 0;
    /// Shown for a friend application, and for an operation that the client does not know.
    QString content{};
    Reward attachment{};
    /// These two are filled in when it is sent.
    int id = 0;
    qint64 sentAt = 0;
};

/// Keeps it for the player, and counts it on the message box's button.
void sendMail(Call& call, Mail mail);
/// A mail with something to pick up.
void sendParcel(Call& call, const QString& title, const Reward& attachment);
/// Takes the mail out of the box and tells the client. Nothing when it is gone already.
std::optional<Mail> takeMail(Call& call, Long id);

} // namespace brisko::sandbox
