#pragma once

#include "framework/ui/containers/DataGroup.h"

namespace brisko {

/// A row of tabs that share its width. `onTab` hears the index after a tap on another tab, and
/// after `select`; `setSelectedIndex` is silent.
class TabBar : public DataGroup {
public:
    TabBar(const QStringList& captions, const Callback<void(int index)>& onTab);

private:
    void createChildren() override;
    void updateDisplayList() override;
    void onSelect();

    QStringList captions_;
    Callback<void(int)> onTab_;
};

} // namespace brisko
