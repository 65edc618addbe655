#pragma once

#include "components/Theme.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

/// A card's figures before and after its evolution. Taps go through all of it but its button.
class JinhuaResult : public Group {
public:
    explicit JinhuaResult(const Theme::OnTap& onClose) : onClose_(onClose) {}

    void compare(const HeroCardAttrData& before, const HeroCardAttrData& after);

private:
    struct Change {
        void show(int from, int to) const;

        Label* before;
        Label* after;
    };

    /// The line of attack, armour or health.
    struct Line {
        Group* group;
        Change base;
        Change growth;
    };

    void createChildren() override;
    Line addLine(const QString& name, Theme::Icon icon, const QString& caption);
    static Change addChange(Group& line, const QString& name, double x);

    Theme::OnTap onClose_;
    BitmapImage* panel = nullptr;
    Group* table = nullptr;
    Line atkresult{};
    Line defresult{};
    Line liferesult{};
};

} // namespace brisko
