/*
 * Shows the mails of one type as a paged list. A page that arrives marks the panel as refreshed,
 * which keeps InfoLayer from asking for the first page again until clear undoes it.
 */
#include "view/info/InfoPanel.h"

#include "components/Theme.h"
#include "components/lists/PagedList.h"
#include "components/lists/Placard.h"
#include "model/locale/LocaleManager.h"
#include "net/MessageMessages.h"
#include "view/info/InfoItemRender.h"

namespace brisko {
namespace {

/// A list of no more rows than this goes back to its top when it loses one.
constexpr int ROWS_IN_SIGHT = 3;

} // namespace

void InfoPanel::createChildren() {
    pages =
        add<PagedList>({.frame = Theme::listArea}, "infoList", PagedList::PageRequest(this, &InfoPanel::askForPage));
    pages->list->rows<InfoItemRender>();
    pages->emptyGroup->add<Placard>({.name = "groupNoInfoShow"}, "bottle", tr("info.noInfoTips"))
        ->text->setName("txtNoInfoTips");
}

void InfoPanel::askForPage(int start) const {
    MessageCGMessage::CG_QUERY_MESSAGE_LIST(type_, start);
}

void InfoPanel::clear() {
    refreshed_ = false;
    pages->clear();
}

void InfoPanel::refresh(int total, const List<MessageEntity>& rows) {
    refreshed_ = true;
    pages->append(total, rows);
}

void InfoPanel::deleteInfo(Long id) {
    if (pages->loaded() == 0)
        return;
    // Counts the rows before the removal: with 3 loaded the list goes back to its top, with 4 it
    // stays where it is.
    if (pages->loaded() <= ROWS_IN_SIGHT)
        pages->scrollToTop();
    pages->removeFirst(&MessageEntity::id, id);
    // While there are more mails to load, an emptied list isn't reported as empty.
    if (pages->loaded() == 0 && !pages->offersMore())
        pages->showEmpty();
}

} // namespace brisko
