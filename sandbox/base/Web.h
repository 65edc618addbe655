/*
 * Plain values that carry a request to its handler and the reply back. A reply made from a body
 * alone is plain text with status 200, and the factory functions cover the other usual kinds.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace brisko::sandbox {

struct WebRequest {
    QString path;
    /// Already percent-decoded.
    QHash<QString, QString> query;
    QByteArray body;
};

struct WebReply {
    QByteArray body;
    // Not owned: it must point to text that outlives the reply, such as a literal.
    const char* contentType = "text/plain; charset=utf-8";
    int status = 200;
    /// Where a redirect leads.
    QString location{};

    static WebReply html(const QString& text) { return {text.toUtf8(), "text/html; charset=utf-8"}; }
    static WebReply xml(const QString& text) { return {text.toUtf8(), "application/xml"}; }
    static WebReply redirect(const QString& address) { return {.status = 302, .location = address}; }
    static WebReply error(int status, const QByteArray& reason) { return {.body = reason, .status = status}; }
};

} // namespace brisko::sandbox
