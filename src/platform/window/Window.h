#pragma once

#include <QString>

#include <memory>

namespace brisko {

class BitmapData;
class StageWidget;

/// The desktop window that shows the stage. With it come audible sound and visible web pages. A QApplication
/// must exist.
class Window {
public:
    /// To be called before the QApplication is made.
    static void prepare();

    /// Opens as large as the stage, or smaller when the screen demands it.
    Window(const QString& title, const BitmapData* icon);
    ~Window();

private:
    std::unique_ptr<StageWidget> widget_;
};

} // namespace brisko
