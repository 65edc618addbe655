#include "components/lists/ImageButtonItemRender.h"

#include "components/DownloadImage.h"
#include "framework/ui/controls/Label.h"

namespace brisko {

QString ImageButtonItemRender::label() const {
    return caption_->text();
}

void ImageButtonItemRender::setLabel(const QString& text) {
    caption_->setText(text);
}

int ImageButtonItemRender::labelPosX() const {
    return int(caption_->x());
}

void ImageButtonItemRender::setLabelPosX(int x) {
    caption_->setX(x);
}

int ImageButtonItemRender::labelPosY() const {
    return int(caption_->y());
}

void ImageButtonItemRender::setLabelPosY(int y) {
    caption_->setY(y);
}

const QString& ImageButtonItemRender::imageUri() const {
    return image_->source().text();
}

void ImageButtonItemRender::setImageUri(const QString& address) {
    image_->setSource(address);
}

void ImageButtonItemRender::createChildren() {
    SimplePanel::createChildren();
    image_ = add<DownloadImage>();
    caption_ = add<Label>();
    setMouseChildren(false);
}

} // namespace brisko
