#pragma once

#include "components/popUps/SimplePanel.h"
#include "framework/ui/containers/IItemRender.h"

namespace brisko {

class DownloadImage;
class Label;

/// A downloaded picture with a caption as the row of a list. A tap on either lands on the row itself.
class ImageButtonItemRender : public SimplePanel, public IItemRender {
public:
    const ListItem& data() const override { return IItemRender::data(); }
    void setData(const ListItem& data) override { IItemRender::setData(data); }

    QString label() const;
    void setLabel(const QString& text);
    int labelPosX() const;
    void setLabelPosX(int x);
    int labelPosY() const;
    void setLabelPosY(int y);
    const QString& imageUri() const;
    void setImageUri(const QString& address);

protected:
    void createChildren() override;

private:
    DownloadImage* image = nullptr;
    Label* caption = nullptr;
};

} // namespace brisko
