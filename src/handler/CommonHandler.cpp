#include "handler/CommonHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/ChatScopeType.h"

namespace brisko {
namespace {

/// How a system message is presented.
enum SystemMessageKind { ChatAndTip = 1, Tip = 2, OtherTip = 3 };

void chat(const QString& text) {
    EventBus::dispatch(ApplicationCMD::CHAT, ChatScopeType::CHAT_SCOPE_SYSTEM, QString(""), text);
}

QString coloured(const QString& text, int color) {
    return "<font color='#" + QString::number(static_cast<unsigned>(color), 16) + "'>" + text + "</font>";
}

} // namespace

void CommonHandler::GC_SYSTEM_MESSAGE(const QString& text, int color, int kind) {
    switch (kind) {
    case ChatAndTip: chat(text); [[fallthrough]];
    case Tip:
    case OtherTip: chat(coloured(text, color)); break;
    }
}

} // namespace brisko
