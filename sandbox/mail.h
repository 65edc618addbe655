#pragma once

#include "model/ids/MailTypes.h"
#include "sandbox/reward.h"

// Mail for the player, from any feature:
//
//     sendMail(call, {.title = "竞技场本周已结算"});
//     sendMail(call, {.title = "黑潮抢走了你的碎片", .operation = MailOperationType::FIGHT, .senderId = rival.id});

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
/// Takes the mail out of the box and tells the client. Nothing when it is gone already.
std::optional<Mail> takeMail(Call& call, Long id);

} // namespace brisko::sandbox
