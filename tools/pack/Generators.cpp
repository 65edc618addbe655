/*
 * Runs the content's Lua files in one shared Lua state, where the global table "host" leads back
 * into C++. The prelude is loaded first and must define runGenerator, which is then called once
 * per file. Scripts call the host functions, which enter outputs in the catalogue or hand back
 * texts, files and path data. A C++ exception in such a call becomes a Lua error, and a Lua error
 * that reaches the outermost call becomes a PackError.
 */
#include "pack/Generators.h"

#include "pack/Catalogue.h"
#include "pack/Files.h"
#include "pack/LanguageFile.h"
#include "pack/Lettering.h"

#include <lua.hpp>

#include <memory>

namespace brisko::pack {
namespace {

/// What the prelude in `lua/` can ask of the packer. Each method reads its arguments from the Lua
/// stack and returns how many results it pushed.
class Host {
public:
    Host(QString folder, const LanguageFile& language, Catalogue& catalogue)
        : folder_(std::move(folder)), language_(language), catalogue_(catalogue) {
        luaL_openlibs(lua());
        lua_newtable(lua());
        offer<&Host::declare>("declare");
        offer<&Host::declareArchive>("declareArchive");
        offer<&Host::declareInlineScript>("declareInlineScript");
        offer<&Host::digest>("digest");
        offer<&Host::lang>("lang");
        offer<&Host::lettering>("lettering");
        offer<&Host::read>("read");
        offer<&Host::readTable>("readTable");
        // The table must be in place before the prelude runs, so that its code can use it while
        // loading.
        lua_setglobal(lua(), "host");

        for (const QString name : {"base.lua", "draw.lua", "declare.lua", "sound.lua"}) {
            const QByteArray code = readFile(":/lua/" + name);
            // The leading "=" makes Lua show the chunk name as it is in its messages.
            check(luaL_loadbuffer(lua(), code, code.size(), ("=prelude " + name).toUtf8()));
            check(lua_pcall(lua(), 0, 0, 0));
        }
    }

    void run(const QString& file) {
        lua_getglobal(lua(), "runGenerator");
        push(file.toUtf8());
        check(lua_pcall(lua(), 1, 0, 0));
    }

private:
    /// (path, entry or nil, source, rendered, origin)
    int declare() {
        const QString path = argument(1);
        const QString entry = argument(2);
        const QString origin = argument(5);
        // With an entry inside an archive, the entry's name decides the format, not the archive's.
        const Recipe recipe = lua_toboolean(lua(), 4)
                                  ? Recipe::rendering(entry.isEmpty() ? path : entry, argument(3), origin)
                                  : Recipe{Recipe::Kind::Copy, argument(3), origin};
        if (entry.isEmpty())
            catalogue_.addFile(path, recipe);
        else
            catalogue_.addEntry(path, entry, recipe);
        return 0;
    }

    int declareArchive() {
        catalogue_.addArchive(argument(1));
        return 0;
    }

    int declareInlineScript() {
        catalogue_.addInlineScript(argument(1));
        return 0;
    }

    int digest() { return push(sha256Hex(argument(1))); }
    int lang() { return push(language_.text(argument(1)).toUtf8()); }
    int read() { return push(readFile(folder_ + '/' + argument(1))); }

    // Finds a table only if it has already been declared, so the order in which generators run
    // matters. The script gets the source of the output's first part, without making it.
    int readTable() {
        const QString path = "sandbox/tables/" + argument(1) + ".tsv";
        if (!catalogue_.outputs().contains(path))
            throw PackError("no feature has the table " + argument(1) + ".tsv");
        return push(catalogue_.outputs()[path].parts.first().source);
    }

    /// (text, font, spacing) gives (path data, width)
    int lettering() {
        const Lettering line = Lettering::of(argument(1), argument(2), lua_tonumber(lua(), 3));
        push(line.path);
        lua_pushnumber(lua(), line.width);
        return 2;
    }

    template <int (Host::*method)()>
    void offer(const char* name) {
        // The method is a template argument, so the lambda captures nothing and converts to a
        // plain C function. The Host travels as the closure's upvalue instead, so it must not move
        // while the state lives.
        const lua_CFunction call = [](lua_State* lua) {
            try {
                return (static_cast<Host*>(lua_touserdata(lua, lua_upvalueindex(1)))->*method)();
            } catch (const std::exception& error) {
                // Lua copies the message here, before the exception object is gone.
                lua_pushstring(lua, error.what());
            }
            return lua_error(lua); // It jumps, so it must wait until every destructor has run.
        };
        lua_pushlightuserdata(lua(), this);
        lua_pushcclosure(lua(), call, 1);
        // Expects the host table on top of the stack, and leaves it there for the next offer.
        lua_setfield(lua(), -2, name);
    }

    // The explicit size keeps zero bytes within binary strings. Nil or a missing argument gives
    // empty bytes, which is how declare recognises that there is no entry.
    QByteArray argument(int index) const {
        size_t size = 0;
        const char* bytes = lua_tolstring(lua(), index, &size);
        return {bytes, static_cast<qsizetype>(size)};
    }

    int push(const QByteArray& bytes) {
        lua_pushlstring(lua(), bytes.constData(), bytes.size());
        return 1;
    }

    void check(int status) const {
        // A failed load or call leaves its message on top of the stack.
        if (status != 0)
            throw PackError(argument(-1));
    }

    lua_State* lua() const { return state_.get(); }

    // As a member it is closed even when the constructor throws because of a faulty prelude.
    std::unique_ptr<lua_State, decltype(&lua_close)> state_{luaL_newstate(), lua_close};
    QString folder_;
    const LanguageFile& language_;
    Catalogue& catalogue_;
};

} // namespace

void runGenerators(const QString& contentFolder, const QStringList& files, const LanguageFile& language,
                   Catalogue& catalogue) {
    Host host(contentFolder, language, catalogue);
    for (const QString& file : files)
        host.run(file);
}

} // namespace brisko::pack
