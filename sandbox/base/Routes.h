#pragma once

#include "net/Codec.h"
#include "sandbox/base/BadRequest.h"
#include "sandbox/base/Web.h"

#include <functional>
#include <map>
#include <set>

namespace brisko::sandbox {

class Call;
class World;

/// All that the sandbox answers. Each feature adds its share in its `serve…` function. Several may
/// hook the same message or click; they run in the order of their files' names.
struct Routes {
    using Action = std::function<void(Call&)>;
    using MessageHandler = std::function<void(Call&, const QByteArray& body)>;
    using CommandHandler = std::function<void(Call&, const QString& text)>;
    using Page = std::function<WebReply(World&, const WebRequest&)>;

    struct Command {
        QString group;
        QString label;
        /// Empty for a command that takes no text.
        QString prompt;
        CommandHandler run;
    };

    /// `on(CG_BUY_ITEM, [](Call& call, int itemId, int count) { … })`. The handler takes all of the
    /// message's values or none. Without a valid session the client is told so, and nothing runs.
    template <class... Wires, class Handler>
    void on(const Request<void(Wires...)>& message, Handler handler) {
        messages[message.id].push_back([message, handler](Call& call, const QByteArray& body) {
            [[maybe_unused]] const auto values = decodeRequest(message, body);
            if constexpr (std::is_invocable_v<Handler, Call&>)
                handler(call);
            else
                std::apply([&](const auto&... value) { handler(call, value...); }, values);
        });
    }

    /// The same for a message that needs no session.
    template <class... Wires, class Handler>
    void onAnonymous(const Request<void(Wires...)>& message, Handler handler) {
        anonymous.insert(message.id);
        on(message, handler);
    }

    /// The player has entered the world, and the client has their figures.
    void onEnterWorld(Action action) { enterWorld.push_back(std::move(action)); }

    /// The player tapped the button of a `GameFuncType`.
    void onClick(int funcId, Action action) { clicks[funcId].push_back(std::move(action)); }

    /// Lists a game-master command under the heading `group`.
    void command(const QString& group, const QString& label, Action action);
    /// The same for one that asks for a text.
    void command(const QString& group, const QString& label, const QString& prompt, CommandHandler handler);

    /// Answers GET and POST for a path. A page that never changes is simply a file of the web root.
    void page(const QString& path, Page handler) { pages[path] = std::move(handler); }

    /// Adds an element to the operator's settings file; "{host}" stands for the sandbox's address.
    void setting(const QString& element) { settings += element + '\n'; }

    std::map<int, std::vector<MessageHandler>> messages;
    std::set<int> anonymous;
    std::vector<Action> enterWorld;
    std::map<int, std::vector<Action>> clicks;
    std::vector<Command> commands;
    std::map<QString, Page> pages;
    QString settings;

private:
    template <class... Wires>
    static auto decodeRequest(const Message<Wires...>& message, const QByteArray& body) {
        try {
            return decodeBody(message, body);
        } catch (const ByteArrayError&) {
            throw BadRequest("the body of message " + std::to_string(message.id) + " is cut short");
        }
    }
};

/// Calls the `serve…` function of every feature file. The build writes it.
void serveAllFeatures(Routes& routes);

} // namespace brisko::sandbox
