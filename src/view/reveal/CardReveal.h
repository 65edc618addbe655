#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class BitmapImage;
class Button;
class CardPicNew;

/// Takes the game's place to hand over newly won cards, one for each tap. Its host makes it with
/// `AppLoader::animationIn`, and starts it with showOverlay() and then setCardInfoList().
class CardReveal : public Group {
public:
    /// Called when the game is shown again, with the cards that the reveal was given.
    Callback<void(const List<CardData>&)> onClosed;

    void showOverlay();
    /// A list without cards closes the reveal at once.
    void setCardInfoList(const List<CardData>& cards);
    /// Stops whatever is under way, and hides the card and its banner.
    virtual void clear();

protected:
    static constexpr QPointF CENTER{320, 480};

    /// Leads up to cardRise(), with the tap area hidden.
    virtual void open() = 0;
    /// The flip has ended and the face is shown. Leads up to awaitTap().
    virtual void announce() = 0;
    /// `tag_` has moved on.
    virtual void showNext() = 0;

    void createChildren() override;
    /// A group at `center` that turns and scales about the middle of its picture.
    Group* addPivoted(const char* name, const char* picture, QPointF center = CENTER);
    /// Puts the hint and the tap area on top of what has been added.
    void addTapArea();

    /// The one step that waits at a time; clear() cancels it.
    void after(Milliseconds delay, const Callback<>& step);
    void putCardOnFace();
    void cardRise();
    /// Lights the stage in the colour of the card's quality.
    void shine();
    void awaitTap();
    void close();

    List<CardData> cardInfoList_;
    /// The card on the face.
    std::size_t tag_ = 0;
    Group* getcard = nullptr;

private:
    void creationCompleteHandler() override;
    void cardRiseOver();
    void turnRays();
    void throwSparks();
    void mask1_clickHandler();

    BitmapImage* backdrop = nullptr;
    Group* rays = nullptr;
    Group* cardrotation = nullptr;
    CardPicNew* cardinfo = nullptr;
    Component* sparks = nullptr;
    Button* touchclose = nullptr;
    Component* mask1 = nullptr;
    DelayedCall showBoxTimeId_;
};

} // namespace brisko
