#pragma once

#include "framework/ui/containers/ItemRender.h"

namespace brisko {

class BitmapImage;
class Label;
struct QuestCityViewInfo;

/// A city's marker, which places itself on the chart.
class MapElement : public Row<QuestCityViewInfo> {
public:
    /// The only part whose tap opens the city.
    BitmapImage* city = nullptr;

private:
    void createChildren() override;
    void draw(const QuestCityViewInfo& info) override;

    BitmapImage* status = nullptr;
    Label* cityName = nullptr;
};

} // namespace brisko
