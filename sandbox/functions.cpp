// Passes taps on function buttons, and game-master commands, to the features that hooked them.

#include "model/ids/GameFuncType.h"
#include "net/GamefuncMessages.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

// A command's id is its place in the list, from 1.

void listCommands(Call& call) {
    List<GmFuncInfoData> list;
    for (const Routes::Command& command : call.world.routes.commands) {
        const int id = static_cast<int>(list.size()) + 1;
        list.push_back(
            share(GmFuncInfoData{id, command.group, command.label, !command.prompt.isEmpty(), command.prompt}));
    }
    call.send(GC_GM_FUNC_LIST, list);
}

void runCommand(Call& call, int id, const QString& text) {
    const auto& commands = call.world.routes.commands;
    if (id < 1 || id > std::ssize(commands))
        throw BadRequest("no such command: " + std::to_string(id));
    const Routes::Command& command = commands[id - 1];
    command.run(call, text);
    if (call.finish().isEmpty())
        call.tip("已执行：" + command.label);
}

void clickFunction(Call& call, int funcId) {
    for (const Routes::Action& action : call.world.routes.clicks[funcId])
        action(call);
}

} // namespace

void serveFunctions(Routes& routes) {
    routes.on(CG_CLICK_FUNC, clickFunction);
    routes.on(CG_GM_FUNC, runCommand);
    routes.onClick(GameFuncType::GM, listCommands);
}

} // namespace brisko::sandbox
