#pragma once

#include <memory>

namespace brisko {

class Component;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Places and measures the children of one group. This base leaves them where they are, except for
/// those that have constraints.
class Layout {
public:
    static std::unique_ptr<Layout> vertical(double gap, HAlign = HAlign::Left, VAlign = VAlign::Top);
    static std::unique_ptr<Layout> horizontal(double gap, HAlign = HAlign::Left, VAlign = VAlign::Top);
    static std::unique_ptr<Layout> tiled(int columns, double gapX, double gapY);

    virtual ~Layout() = default;

    void doLayout(Component& target);
    double measureWidth() const { return measuredWidth_ > 0 ? measuredWidth_ : 0; }
    double measureHeight() const { return measuredHeight_ > 0 ? measuredHeight_ : 0; }

protected:
    /// Does the work of `doLayout`; the measured size starts at 0.
    virtual void arrange(Component& group);

    /// Lays the group out again at once, if there has been one.
    void layOutAgain();
    void invalidateTarget();

    /// Half of the free space, rounded down to a whole pixel.
    static double half(double space) { return static_cast<int>(space) >> 1; }

    double measuredWidth_ = 0;
    double measuredHeight_ = 0;

private:
    Component* target_ = nullptr; // It owns this layout.
};

} // namespace brisko
