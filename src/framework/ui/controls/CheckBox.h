#pragma once

#include "framework/ui/core/Component.h"
#include "framework/ui/core/Skin.h"

namespace brisko {

class Label;
class MouseEvent;

/// A box with a caption that each click ticks or clears, before any other listener hears the click.
class CheckBox : public Component {
public:
    explicit CheckBox(const QString& label = {}, const Callback<void(MouseEvent&)>& onClick = {});

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    const QString& label() const { return labelText_; }
    void setLabel(const QString& label);
    void setStylekind(int kind);
    void setEnabled(bool enabled) override;

    /// The getters give the objects in use. An empty skin changes nothing.
    DisplayObject* normalSkinClass() const { return clear_.object; }
    void setNormalSkinClass(const Skin& skin) { changeSkin(clear_, skin); }
    DisplayObject* selectedSkinClass() const { return ticked_.object; }
    void setSelectedSkinClass(const Skin& skin) { changeSkin(ticked_, skin); }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    struct Face {
        Skin source;
        Ref<DisplayObject> object;
    };

    void changeSkin(Face& face, const Skin& source);
    void flip() { setSelected(!selected_); }

    Face clear_;
    Face ticked_;
    Label* label_ = nullptr;
    QString labelText_;
    bool selected_ = false;
};

} // namespace brisko
