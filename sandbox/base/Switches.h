#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <set>

namespace brisko::sandbox {

/// What a test can change about the operator and the game server.
struct Switches {
    bool compress = false;
    /// The client versions under store review, separated by commas.
    QString versionsInReview;
    /// The newest client version, and whether older ones may go on.
    QString clientVersion = "1.0.1";
    bool mustUpdate = false;
    /// When not empty, the servers are announced as closed with this text.
    QString closedNotice;
    bool quickLogin = true;
    /// Role creation asks for a referral code.
    bool referral = true;
    /// Without it the operator names no resource address.
    bool downloads = true;
    /// When not empty, the resource address that the operator names in place of the sandbox's own.
    QString resourceUrl;

    /// These paths are answered with status 503.
    std::set<QString> failingPaths;
    /// These paths are answered with the given bytes.
    std::map<QString, QByteArray> replacedPaths;
    /// Stops the sandbox's clock at this many milliseconds since 1970.
    std::optional<qint64> fixedTime;
};

} // namespace brisko::sandbox
