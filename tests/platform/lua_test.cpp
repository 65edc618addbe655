/*
 * Checks that Lua chunks run in one state, where globals last from one run to the next. A failing
 * chunk yields an unsuccessful result with a single value and leaves the state usable, while
 * successful values come back as strings.
 */
#include "platform/script/LuaState.h"

#include <gtest/gtest.h>

namespace brisko {

TEST(LuaState, ChunksShareGlobalsAndSurviveEachOthersErrors) {
    LuaState lua;
    EXPECT_TRUE(lua.run("ship = '海风'").succeeded);
    // One chunk for each kind of failure: bad syntax, a raised string, a raised table that is no
    // message, and stack overflow. The "1 +" matters, since a plain tail call would loop forever
    // without using any stack.
    for (const char* broken :
         {"ship =", "error('aground')", "error({})", "local function f() return 1 + f() end f()"}) {
        const LuaState::Result result = lua.run(broken);
        EXPECT_FALSE(result.succeeded) << broken;
        EXPECT_EQ(result.values.size(), 1) << broken;
    }
    EXPECT_EQ(lua.run("return ship, 6 * 7, false, nil").values, QStringList({"海风", "42", "false", "nil"}));
}

TEST(LuaState, RefusesAPrecompiledChunk) {
    LuaState lua;
    // The bytecode travels as hexadecimal digits because results are returned as text. Had the
    // function inside it run, it would have set the global that is read at the end.
    const LuaState::Result dump = lua.run("return (string.dump(function() ran = true end)"
                                          ":gsub('.', function(c) return ('%02x'):format(c:byte()) end))");
    ASSERT_TRUE(dump.succeeded);

    EXPECT_FALSE(lua.run(QByteArray::fromHex(dump.values[0].toLatin1())).succeeded);
    EXPECT_EQ(lua.run("return ran").values, QStringList{"nil"});
}

} // namespace brisko
