#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class DownloadImage;

/// A member of a team in the versus intro.
class Head : public Group {
public:
    void refresh(int photo, int hp);
    void clear();

private:
    void createChildren() override;

    DownloadImage* photoImg = nullptr;
};

} // namespace brisko
