/*
 * Runs Lua source in one long-lived state and turns what is left on the stack into text. Both
 * run() and the replacement for Lua's print go through takeStack(), the one for results, the other
 * for arguments.
 */
#include "platform/script/LuaState.h"

#include "platform/core/Diagnostics.h"

#include <lua.hpp>

#include <new>

namespace brisko {

namespace {

/// Runs no metamethod, so no Lua error can jump over a C++ frame.
QString textAt(lua_State* lua, int index) {
    if (lua_isboolean(lua, index))
        return lua_toboolean(lua, index) ? "true" : "false";
    // True for numbers as well; nil, tables and functions yield just their type's name.
    if (!lua_isstring(lua, index))
        return luaL_typename(lua, index);
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

QStringList takeStack(lua_State* lua) {
    QStringList texts;
    for (int index = 1; index <= lua_gettop(lua); ++index)
        texts << textAt(lua, index);
    // The values of the next chunk must start at index 1 again.
    lua_settop(lua, 0);
    return texts;
}

int print(lua_State* lua) {
    debugLine(takeStack(lua).join('\t'));
    return 0;
}

} // namespace

LuaState::LuaState() : state_(luaL_newstate(), lua_close) {
    if (!state_)
        throw std::bad_alloc();
    luaL_openlibs(state_.get());
    lua_register(state_.get(), "print", print);
}

LuaState::Result LuaState::run(const QByteArray& source) {
    if (source.startsWith(LUA_SIGNATURE[0]))
        return {.succeeded = false, .values = {"precompiled chunks are not run"}};

    lua_State* lua = state_.get();
    const auto size = static_cast<size_t>(source.size());
    // Loading leaves a function, which the call replaces with its results; a failure of either
    // step leaves the message instead.
    const bool succeeded =
        luaL_loadbuffer(lua, source.constData(), size, "=script") == 0 && lua_pcall(lua, 0, LUA_MULTRET, 0) == 0;
    return {.succeeded = succeeded, .values = takeStack(lua)};
}

} // namespace brisko
