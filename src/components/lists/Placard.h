#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class Text;

/// Stands where a list has nothing to show: one of the kit's pictograms, such as "bottle", over a few lines.
class Placard : public Group {
public:
    explicit Placard(const char* pictogram, const QString& words = {}) : pictogram_(pictogram), words_(words) {}

    Text* text = nullptr;

private:
    void createChildren() override;

    const char* pictogram_;
    QString words_;
};

} // namespace brisko
