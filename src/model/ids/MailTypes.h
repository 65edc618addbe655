#pragma once

namespace brisko {

/// The lists of the message box.
struct MailBoxType {
    static constexpr int ALL = 0;
    static constexpr int SYSTEM = 1;
    static constexpr int FIGHT = 2;
    static constexpr int FRIEND = 3;
};

/// What a mail offers. For any other value the server decides what its button does.
struct MailOperationType {
    static constexpr int READ = 0;
    static constexpr int PICK_UP_CARD = 1;
    static constexpr int PICK_UP_ITEM = 2;
    static constexpr int FIGHT = 3;
    static constexpr int ADD_FRIEND = 4;
    static constexpr int LEAVE_WORD = 5;
    static constexpr int COMMON = 6;
    static constexpr int PICK_UP_GIFT = 7;
};

} // namespace brisko
