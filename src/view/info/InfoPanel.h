#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class PagedList;

/// The mails of one `MailBoxType`, a page at a time.
class InfoPanel : public Group {
public:
    explicit InfoPanel(int type) : type_(type) {}

    int type() const { return type_; }
    void askForPage(int start) const;

    void clear();
    /// True until a list has arrived since it was last cleared.
    bool isNeedRefresh() const { return !refreshed_; }
    void refresh(int total, const List<MessageEntity>& rows);
    void deleteInfo(Long id);

private:
    void createChildren() override;

    PagedList* pages = nullptr;
    int type_;
    bool refreshed_ = false;
};

} // namespace brisko
