/*
 * Supplies the referral feature's captions, which need the language table to be loaded first.
 */
#include "model/ids/SpreaderConfig.h"

#include "model/ids/PanelType.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

const QString& SpreaderConfig::NEEDRECORD() {
    // A language set after the first successful call doesn't change this text. If the lookup
    // throws, nothing is kept and the next call tries again.
    static const QString text = tr("popularize.needIntegral");
    return text;
}

const QString& SpreaderConfig::NEEDRELEVEL() {
    static const QString text = tr("popularize.needLevel");
    return text;
}

QString SpreaderType::getEmumString(int panelId) {
    switch (panelId) {
    case PanelType::DO_SPREADER: return tr("spreader.SPREADER");
    case PanelType::SPREADER_LIST_PANEL: return tr("spreader.SPREADERLIST");
    case PanelType::PANEL_SPREADER_REWARD: return tr("spreader.REWARD");
    default: return QStringLiteral("");
    }
}

} // namespace brisko
