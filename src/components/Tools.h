#pragma once

namespace brisko {

class DisplayObject;

/// Frees the art-library pictures of a screen that leaves, and brings them back when it returns. Both operations reach
/// every image below `root`, but not `root` itself.
class Tools {
public:
    Tools() = delete;

    /// Nine-slices and the libraries that all screens share are spared, and so is a picture's use by another image.
    static void clearPanelBitmapData(DisplayObject* root);
    static void addPanelBitmapData(DisplayObject* root);
};

} // namespace brisko
