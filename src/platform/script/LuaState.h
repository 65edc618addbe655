#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>

struct lua_State;

namespace brisko {

/// A Lua 5.1 interpreter with the standard libraries. Chunks run in one state share its globals.
/// Their `print` writes debug lines.
class LuaState {
public:
    struct Result {
        bool succeeded = false;
        /// The values the chunk returned, as text; after a failure, the error message.
        QStringList values;
    };

    LuaState();

    /// Runs source text. A precompiled chunk fails: Lua does not verify byte code.
    Result run(const QByteArray& source);

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

} // namespace brisko
