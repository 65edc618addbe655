#pragma once

#include "framework/ui/controls/BitmapImage.h"

namespace brisko {

struct DownloadItem;

/// An image of art that the bundle may not carry: when its address cannot be loaded, the file is fetched from the
/// operator and kept. A download that fails leaves the default picture.
class DownloadImage : public BitmapImage {
public:
    using BitmapImage::BitmapImage;

protected:
    void onLoadcomplete(const LoadResult& result) override;
    void onLoadFailed(const QString& address) override;

private:
    void onDownloaded(const DownloadItem& item, const Content& content);
};

} // namespace brisko
