#include "framework/utils/ColorUtil.h"

#include "platform/display/DisplayObject.h"

namespace brisko {
namespace {

constexpr ColorTransform dimmed{0.8, 0.8, 0.8, 1, 10, 10, 10};
constexpr ColorTransform highlighted{.redOffset = 50, .greenOffset = 50};

void changeFilters(DisplayObject* object, const std::function<void(Filters&)>& change) {
    if (!object)
        return;
    Filters filters = object->filters();
    change(filters);
    object->setFilters(filters);
}

void setTransform(DisplayObject* object, const ColorTransform& transform) {
    if (object)
        object->setColorTransform(transform);
}

/// The first filter of its kind; `fresh` is appended when there is none.
template <class Kind>
Kind& findOrAppend(Filters& filters, const Kind& fresh) {
    for (Filter& filter : filters) {
        if (auto* found = std::get_if<Kind>(&filter))
            return *found;
    }
    return std::get<Kind>(filters.emplace_back(fresh));
}

void removeFade(Filters& filters) {
    if (const auto fade = std::ranges::find(filters, Filter(ColorUtil::fadeFilter)); fade != filters.end())
        filters.erase(fade);
}

} // namespace

void ColorUtil::setGreyed(DisplayObject& object, bool greyed) {
    object.setFilters(greyed ? Filters{fadeFilter} : Filters());
}

void ColorUtil::fadeColor(DisplayObject* object) {
    changeFilters(object, [](Filters& filters) {
        removeFade(filters);
        filters.emplace_back(fadeFilter);
    });
    setTransform(object, dimmed);
}

void ColorUtil::deFadeColor(DisplayObject* object) {
    changeFilters(object, &removeFade);
    setTransform(object, defaultTransform);
}

void ColorUtil::highLight(DisplayObject* object) {
    setTransform(object, highlighted);
}

void ColorUtil::deHighLight(DisplayObject* object) {
    setTransform(object, defaultTransform);
}

ColorTransform ColorUtil::setTint(Rgb color, double amount) {
    const double kept = 1 - amount;
    const auto offset = [&](int shift) { return std::round((color >> shift & 0xFF) * amount); };
    return {kept, kept, kept, 1, offset(16), offset(8), offset(0)};
}

void ColorUtil::addColorRing(DisplayObject* object, Rgb color, double blur, double strength) {
    const GlowFilter ring{.blurX = blur, .blurY = blur, .strength = strength, .quality = 2};
    changeFilters(object, [&](Filters& filters) { findOrAppend(filters, ring).color = color; });
}

void ColorUtil::removeColorRing(DisplayObject* object) {
    changeFilters(object, [](Filters& filters) {
        std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<GlowFilter>(filter); });
    });
}

void ColorUtil::addShadow(DisplayObject* object, double distance, double strength, double opacity) {
    const DropShadowFilter shadow{.distance = distance, .alpha = opacity, .blurX = 2, .blurY = 2, .strength = strength};
    changeFilters(object, [&](Filters& filters) { filters.emplace_back(shadow); });
}

void ColorUtil::addBlur(DisplayObject* object, double amount) {
    changeFilters(object, [&](Filters& filters) {
        BlurFilter& blur = findOrAppend(filters, BlurFilter());
        blur.blurX = blur.blurY = amount;
    });
}

QString ColorUtil::toHexColor(Rgb color) {
    return '#' + QString::number(color, 16);
}

} // namespace brisko
