/*
 * Goes through the id tables and checks that the shipped Chinese language file has a text for each
 * id in them, and that each listed chat scope has a colour with a leading #.
 */
#include "model/ids/ArenaType.h"
#include "model/ids/CardTypes.h"
#include "model/ids/ChatScopeType.h"
#include "model/ids/GameFuncType.h"
#include "model/ids/MallType.h"
#include "model/locale/LocaleManager.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"

#include <gtest/gtest.h>

namespace brisko {

TEST(ShippedTexts, NameEveryIdThatIsShown) {
    LocaleManager::setLang(Xml::parse(File::inApplication("update/i18n/zh_CN/lang.xml").read().value()));

    // Function ids are looked up twice: under their own table name and under this one.
    const IdTable toolTips{"GameFuncToolTip", GameFuncType::table.constants};
    for (const IdTable& table :
         {QualityType::table, CountryType::table, EquipType::table, AttributeType::table, CardIdentifyType::table,
          MallType::table, ArenaType::table, ChatScopeType::table, GameFuncType::table, toolTips}) {
        for (const QString& constant : QString(table.constants).split(u',')) {
            // An entry such as "A=3" gives the id 3.
            const int id = constant.section(u'=', 1).toInt();
            EXPECT_NE(LocaleManager::getEmumString(table, id, ".@text", false), "") << qPrintable(constant);
        }
    }
    for (const int scope : ChatScopeType::getValueList())
        EXPECT_TRUE(ChatScopeType::getColor(scope).startsWith(u'#'));
}

} // namespace brisko
