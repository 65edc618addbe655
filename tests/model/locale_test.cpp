/*
 * Checks how texts are looked up in the language file, and how the id tables build on that lookup.
 * Setting a language flattens its XML into keys made of section, entry and attribute; tr reads the
 * text attribute and fills in the placeholders. An id table turns a number into the name of its
 * constant and uses that name as the entry. Tests load just the sections they need, and each load
 * discards the one before.
 */
#include "framework/log/Logger.h"
#include "model/ids/ArenaType.h"
#include "model/ids/CardTypes.h"
#include "model/ids/ChatScopeType.h"
#include "model/ids/GameFuncType.h"
#include "model/ids/MallType.h"
#include "model/ids/PanelType.h"
#include "model/locale/LocaleManager.h"
#include "platform/io/Xml.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

void load(const QByteArray& sections) {
    LocaleManager::setLang(Xml::parse("<lang>" + sections + "</lang>"));
}

auto failsWith(const char* message) {
    // The whole message has to match, as it also tells which key or id was at fault.
    return ThrowsMessage<std::exception>(StrEq(message));
}

TEST(Locale, KeysAreMadeOfSectionEntryAndAttribute) {
    // The two sections named a are merged: the later text replaces "first", while the title from
    // the earlier one stays. Entries nested more deeply are not reachable, and names are
    // case-sensitive.
    load(R"(<a title="t"><b text="first"><c text="deep"/></b></a> <a><b text="{1}&lt;{0}" color="red"/></a>)");

    EXPECT_EQ(LocaleManager::getString("a.@title"), "t");
    EXPECT_EQ(LocaleManager::getString("a.b.@color"), "red");
    EXPECT_EQ(tr("a.b"), "{1}<{0}");
    // Placeholders go by number, not position: 7 fills {0} and x fills {1}, giving "x<7".
    EXPECT_EQ(tr("a.b", 7, QString("x")), "x<7");
    for (const char* unreachable : {"a.b.c.@text", "a.c.@text", "a.B.@text"})
        EXPECT_EQ(LocaleManager::getString(unreachable, false), "") << unreachable;

    load("");
    EXPECT_EQ(LocaleManager::getString("a.@title", false), "");
}

TEST(Locale, AStrictMissThrowsAndWarnsWhileALenientOneIsSilent) {
    // Static, so that the monitor can count without capturing anything.
    static int warnings = 0;
    Logger::monitor = [](Logger::Level level, const QString&) { warnings += level == Logger::WARN; };

    EXPECT_EQ(LocaleManager::getString("a.b.@text", false), "");
    // Needs a state in which no language has been set, so it has to come before load(""), after
    // which the same miss names the key instead.
    EXPECT_THAT([] { tr("a.b"); }, failsWith("Locale hasn't been initialized!"));
    load("");
    EXPECT_THAT([] { tr("a.b"); }, failsWith("unknow locale definition for key:: a.b.@text"));
    // One warning for each of the two strict misses; the lenient one added none.
    EXPECT_EQ(warnings, 2);
}

TEST(IdTables, AnIdIsNamedThroughItsConstant) {
    load(R"(<QualityType><QUALITY_RARE text="rare"/></QualityType>
            <PanelType><GROUP_RANK text="first"/><SPREADER_LIST_PANEL text="last"/></PanelType>
            <GameFuncType><NULL text="none"/></GameFuncType>
            <GameFuncToolTip><GAME_SET text="tip"/></GameFuncToolTip>
            <ChatScopeType><CHAT_SCOPE_SYSTEM color="#F00"/></ChatScopeType>)");

    EXPECT_EQ(QualityType::getString(3), "rare");
    EXPECT_EQ(PanelType::getString(-14), "first");
    EXPECT_EQ(PanelType::getString(108), "last");
    EXPECT_EQ(GameFuncType::getString(0), "none");
    EXPECT_EQ(GameFuncType::getToolTip(116), "tip");
    EXPECT_EQ(ChatScopeType::getColor(128), "#F00");
}

TEST(IdTables, IdsOutsideATable) {
    EXPECT_EQ(QualityType::getString(0), "");
    EXPECT_EQ(QualityType::getColor(0), 0u);
    EXPECT_EQ(QualityType::getColor(5), 0xFFA100u);
    EXPECT_EQ(QualityType::getColor(6), 0u);
    // No language is loaded at this point, so the id itself is rejected before a text is looked
    // up.
    EXPECT_THAT([] { MallType::getString(3); }, failsWith("Undefined MallType when get MallType!!::3"));
    EXPECT_THAT([] { ArenaType::getString(-1); }, failsWith("Undefined ArenaType when get arenaType!!::-1"));
    // An empty language is enough to get past the check for a missing one. Country ids have no
    // constant names here, so the number goes into the key.
    load("");
    EXPECT_THAT([] { CountryType::getString(0); }, failsWith("unknow locale definition for key:: CountryType.0.@text"));
}

} // namespace
} // namespace brisko
