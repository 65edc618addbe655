#pragma once

#include "framework/app/ApplicationBase.h"
#include "framework/ui/containers/Group.h"
#include "tests/support/OnStage.h"

#include <gtest/gtest.h>

namespace brisko::test {

/// A component that takes taps all over its size.
class Tile : public Component {
public:
    explicit Tile(double width = 100, double height = 100) : size_(width, height) {}

private:
    void createChildren() override { setActualSize(size_.width(), size_.height()); }
    void updateDisplayList() override { graphics().clear().beginFill(0x808080).drawRect(0, 0, width(), height()); }

    QSizeF size_;
};

/// An empty screen inside an application root, on the stage.
class ToolkitTest : public testing::Test {
protected:
    /// Long enough for a list to build its rows and for those to be shown.
    static void validate() { MainLoop::advance(100); }
    static void tap(const DisplayObject* object) {
        gestures::tap(centreOf(object));
        validate();
    }

    /// Appends the event's name to `heard` each time the source raises it.
    template <class... Types>
    void listen(EventDispatcher* source, Types... types) {
        (source->addEventListener(types, screen, [this](Event& event) { heard.emplace_back(event.type()); }), ...);
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Stage& stage = Stage::getInstance();
    Pointer& pointer = Pointer::getInstance();
    ApplicationBase* root = stage.addNew<ApplicationBase>();
    Group* screen = root->addNew<Group>();
    std::vector<std::string> heard;
};

} // namespace brisko::test
