/*
 * Both overloads append to one command list; an action that takes no text is wrapped in a handler
 * that ignores it.
 */
#include "sandbox/base/Routes.h"

namespace brisko::sandbox {

void Routes::command(const QString& group, const QString& label, Action action) {
    command(group, label, {}, [action](Call& call, const QString&) { action(call); });
}

void Routes::command(const QString& group, const QString& label, const QString& prompt, CommandHandler handler) {
    commands.push_back({group, label, prompt, std::move(handler)});
}

} // namespace brisko::sandbox
