/*
 * Registers and checks accounts, keeping for each a random salt and the HMAC-SHA256 of the
 * password keyed with it. Signing in repeats the digest with the stored salt and compares the two.
 * For quick accounts only a seed is kept for each device, and the name and password are derived
 * from it again at each request.
 */
#include "sandbox/base/Accounts.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUuid>

namespace brisko::sandbox {

namespace {

QString randomText() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString digestOf(const QString& text, const QString& key) {
    return QMessageAuthenticationCode::hash(text.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool matches(const QString& text, const char* pattern) {
    // Anchoring makes the pattern cover the whole text, not just a part.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

QString Accounts::refusalOfName(const QString& name) const {
    if (!matches(name, namePattern))
        return "账号须为3至32位字母、数字或下划线";
    return byName.contains(name) ? "该账号已被注册" : "";
}

QString Accounts::add(const QString& name, const QString& password) {
    if (const QString refusal = refusalOfName(name); !refusal.isEmpty())
        return refusal;
    if (!matches(password, passwordPattern))
        return "密码须为6至32个字符";
    const QString salt = randomText();
    byName[name] = {salt, digestOf(password, salt), ++lastPlayerId};
    return {};
}

Accounts::Account* Accounts::authenticate(const QString& name, const QString& password) {
    const auto found = byName.find(name);
    if (found == byName.end() || found->second.digest != digestOf(password, found->second.salt))
        return nullptr;
    return &found->second;
}

Accounts::Credentials Accounts::quickCredentials(const QString& deviceId) {
    QString& seed = quickSeeds[deviceId];
    if (seed.isEmpty())
        seed = randomText();
    const QString digits = digestOf(deviceId, seed);
    // Gives a name of 13 characters and a password of 12, both acceptable to add().
    return {"guest" + digits.left(8), digits.right(12)};
}

} // namespace brisko::sandbox
