/*
 * Gives a list row simple access to its picture and caption. The accessors keep no copy: they read
 * and write the two children directly, so createChildren must have run before any of them is
 * called.
 */
#include "components/lists/ImageButtonItemRender.h"

#include "components/DownloadImage.h"
#include "framework/ui/controls/Label.h"

namespace brisko {

QString ImageButtonItemRender::label() const {
    return caption->text();
}

void ImageButtonItemRender::setLabel(const QString& text) {
    caption->setText(text);
}

int ImageButtonItemRender::labelPosX() const {
    // The fraction is dropped, so a caption at 12.5 reads as 12.
    return int(caption->x());
}

void ImageButtonItemRender::setLabelPosX(int x) {
    caption->setX(x);
}

int ImageButtonItemRender::labelPosY() const {
    return int(caption->y());
}

void ImageButtonItemRender::setLabelPosY(int y) {
    caption->setY(y);
}

const QString& ImageButtonItemRender::imageUri() const {
    return image->source().text();
}

void ImageButtonItemRender::setImageUri(const QString& address) {
    image->setSource(address);
}

void ImageButtonItemRender::createChildren() {
    SimplePanel::createChildren();
    image = add<DownloadImage>();
    // Added after the picture, so the caption is drawn over it.
    caption = add<Label>();
    setMouseChildren(false);
}

} // namespace brisko
