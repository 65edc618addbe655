/*
 * Builds the tutorial's overlay and starts a guide when a `GC_SHOW_GUIDE` notice arrives.
 * `startGuide` gives the service this mask and the list of steps, then asks for the first one. The
 * steps draw through the methods for text, arrows and movies, and come back through `nextStep`
 * when they end. The skip button follows the text box, so whatever moves, shows or hides the box
 * must also call `placeSkip`.
 */
#include "view/guide/GuideMask.h"

#include "components/Theme.h"
#include "framework/ui/controls/LinkButton.h"
#include "framework/ui/controls/TextArea.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "net/GuideMessages.h"
#include "view/guide/GuideArrow.h"
#include "view/guide/GuideBizService.h"
#include "view/guide/GuideLayer.h"

namespace brisko {
namespace {

constexpr QSizeF SKIP_SIZE{132, Theme::minTapSize};
/// The skip button sits on the speech bubble's top edge, across from the guide's name, because a step places the
/// bubble clear of what it points at. Without the bubble it waits in the top right corner, clear of the bottom bar.
constexpr QPointF SKIP_ON_BUBBLE{266, -16};
constexpr QPointF SKIP_ALONE{492, 52};

/// A link on a plate, all of which takes the tap.
Ref<LinkButton> skipButton() {
    const auto link = make<LinkButton>(tr("guideLayer.skip"));
    Theme::apply(Theme::figure.sized(24).centered().withMarkup(), *link);
    link->setHoverColor(Theme::white);
    link->setActiveColor(Theme::white);
    link->setWidth(SKIP_SIZE.width());
    // The plate begins 14 above the link's origin. The tap area and the picture both take their
    // offset from it, so they stay aligned.
    const QRectF plate({0, -14}, SKIP_SIZE);
    link->setHitArea(plate);
    // Index 0 puts the picture behind the link's other children, where it cannot cover the label.
    link->setChildIndex(link->add(Theme::picture("Art('gameAssets/guide/skip.png')"), {.frame = {0, plate.y()}}), 0);
    return link;
}

} // namespace

void GuideMask::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    movieStage = add<Group>({.name = "_movieStage", .visible = false});
    // The box is placed by its speech bubble; the guide stands to the left of that.
    grpText = add<Group>({.name = "_grpText"});
    imgTourGuideHead = grpText->add(Theme::picture("Art('gameAssets/guide/head.png')"),
                                    {.name = "_imgTourGuideHead", .frame = {-212, -56}});
    imgTextBG =
        grpText->add(Theme::picture("Art('gameAssets/guide/bubble.png')"), {.name = "_imgTextBG", .frame = {-28, -24}});
    txtGuideText = grpText->add<TextArea>({.name = "_txtGuideText", .frame = {20, 30, 384, 140}});
    btnSkip = add(skipButton(), {.name = "_btnSkip", .frame = {SKIP_ALONE.x(), SKIP_ALONE.y()}, .visible = false});

    Theme::apply(Theme::ink.sized(26), *txtGuideText);
    txtGuideText->setEditable(false);
    txtGuideText->setSelectable(false);
    btnSkip->addEventListener(MouseEvent::CLICK, this, &GuideMask::skip);
    // The mediator gets this object only after the children exist, because `startGuide` uses the
    // button and both pictures without a null check.
    mediator_.initialized(this);
}

BusInterests GuideMask::listResponderinterests() const {
    return {ApplicationCMD::GC_SHOW_GUIDE};
}

void GuideMask::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_SHOW_GUIDE, this, &GuideMask::startGuide);
}

void GuideMask::startGuide(int tourGuide, int guideType, const List<GuideStepInfoData>& steps) {
    if (!stage())
        return;
    // The message carries the player's own selection, not the notice's id, and is sent only when
    // the two differ and the user's record is there. The steps play in either case.
    if (tourGuide != PlayerModelLocator::selectedTourGuideId && PlayerModelLocator::getInstance().userInfo.get())
        GuideCGMessage::CG_GUIDE_EVENT(PlayerModelLocator::selectedTourGuideId);
    // A button left over from an earlier guide must not show until `showHideBtn` offers it again.
    btnSkip->setVisible(false);
    imgTourGuideHead->setAvoidPngTransparnetInteractive(true);
    imgTextBG->setAvoidPngTransparnetInteractive(true);
    GuideBizService::getInstance().putGuideStepArray(this, guideType, steps);
    nextStep();
}

void GuideMask::nextStep() {
    GuideBizService::getInstance().nextStep();
}

void GuideMask::showHideBtn() {
    btnSkip->setVisible(true);
}

void GuideMask::skip(MouseEvent& tap) {
    // The tap belongs to the button alone. Listeners further along its way, such as a step's own
    // on the overlay or the stage, must not count it as well.
    tap.stopImmediatePropagation();
    GuideBizService::getInstance().skipAll();
    // Hiding comes after `skipAll`, so it also undoes a `showHideBtn` made during that call.
    btnSkip->setVisible(false);
}

void GuideMask::setVisible(bool visible) {
    Group::setVisible(visible);
    // A parent of another type, or none, gives null here and is left alone.
    if (auto* layer = dynamic_cast<GuideLayer*>(parent()))
        layer->setVisible(visible);
}

void GuideMask::showGuideText(const QString& text, int x, int y) {
    txtGuideText->setText(text);
    grpText->move(x, y);
    placeSkip();
}

void GuideMask::OnCtrlGuidePanel(bool show) {
    grpText->setVisible(show);
    placeSkip();
}

void GuideMask::placeSkip() {
    // Both are children of this mask, so their positions can be added. With the box at 100,300 the
    // button goes to 366,284.
    btnSkip->setPosition(grpText->visible() ? grpText->position() + SKIP_ON_BUBBLE : SKIP_ALONE);
}

DisplayObject** GuideMask::arrowSlot(int n) {
    // Arrow 1 is in slot 0. A number outside 1 to 3 gives null, which both callers take as nothing
    // to do.
    return n >= 1 && n <= ARROW_COUNT ? &arrows[std::size_t(n - 1)] : nullptr;
}

void GuideMask::showArrow(int n, int x, int y, int angle) {
    DisplayObject** slot = arrowSlot(n);
    if (!slot)
        return;
    // This refers to the slot itself, so a new arrow is remembered, and the next call with its
    // number moves it instead of adding another.
    DisplayObject*& arrow = *slot;
    if (!arrow) {
        arrow = addNew<GuideArrow>();
        arrow->setName(QString("_mcArrow%1").arg(n));
    }
    arrow->setRotation(angle);
    arrow->setPosition(QPointF(x, y));
    arrow->setVisible(true);
}

void GuideMask::hideArrow(int n) {
    // The slot is emptied before the child is removed, so a later `showArrow` makes a new arrow
    // and never reuses the removed one.
    if (DisplayObject** slot = arrowSlot(n); slot && *slot)
        removeChild(std::exchange(*slot, nullptr));
}

void GuideMask::playMovie(DisplayObject* clip) {
    movieStage->addChild(clip);
    movieStage->setVisible(true);
}

void GuideMask::stopMovie() {
    movieStage->removeAllChild();
    movieStage->setVisible(false);
}

} // namespace brisko
