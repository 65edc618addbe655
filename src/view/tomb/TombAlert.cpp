/*
 * Asks the player one of three questions about a tomb and sends the chosen answer to the server.
 * The dialogs are built once, hidden, by addDialog(); a show method then passes its text to ask(),
 * which reveals one dialog and the view around it. Each button runs a method that sends an explore
 * message, and all but giveUp() also hide the view.
 */
#include "view/tomb/TombAlert.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"

namespace brisko {

void TombAlert::createChildren() {
    // The first answer declines and the second accepts; addDialog() places them right in red and
    // left in brass.
    paysure = addDialog("paysure", "tombpay", {"canel", &TombAlert::hide}, {"payok", &TombAlert::pay});
    Tombcontinue =
        addDialog("Tombcontinue", "continueTXT", {"restart", &TombAlert::restart}, {"continueBT", &TombAlert::resume});
    bossfail = addDialog("bossfail", "bossfailTXT", {"giveupBT", &TombAlert::giveUp}, {"goonBT", &TombAlert::goOn});
}

TombAlert::Dialog TombAlert::addDialog(const char* name, const char* textName, const Answer& decline,
                                       const Answer& accept) {
    // Builds the locale key from the widget name, so "payok" is looked up as "TombAlert.payok".
    // Renaming a widget therefore changes its caption.
    const auto caption = [](const char* key) { return tr(QStringLiteral("TombAlert.") + key); };

    auto* frame = add(Theme::popUp(caption(name), {580, 490}), {.name = name, .visible = false});
    frame->add(Theme::picture(QStringLiteral("Art('tombAssets/dialog/%1.png')").arg(name)), {.frame = {40, 84}});
    Text* text = frame->add(Theme::paragraph({}, Theme::body.sized(24).centered()),
                            {.name = textName, .frame = {50, 280, 480, 100}});
    frame->add(Theme::button(caption(decline.name), {this, decline.run}, Theme::Tint::Red),
               {.name = decline.name, .frame = {310, 384, 210}});
    frame->add(Theme::button(caption(accept.name), {this, accept.run}, Theme::Tint::Brass),
               {.name = accept.name, .frame = {60, 384, 210}});
    return {frame, text};
}

void TombAlert::showpaysure(const Shared<GraveInfo>& grave) {
    // Kept for pay(), which needs the grave's id once the player agrees.
    tombinfo_ = grave;
    ask(paysure, tr("TombLayer.paytimestips", grave->name, grave->payPrice));
}

void TombAlert::showtombcontinue(const QString& text) {
    ask(Tombcontinue, tr("TombLayer.continueTXT", text));
}

void TombAlert::showbossfail() {
    ask(bossfail, tr("TombLayer.tombfail"));
}

// Dialogs are told apart by address, so pass one of the three members: a copy would match none and
// leave all of them hidden.
void TombAlert::ask(const Dialog& dialog, const QString& question) {
    for (const Dialog* each : {&paysure, &Tombcontinue, &bossfail})
        each->group->setVisible(each == &dialog);
    dialog.text->setText(question);
    setVisible(true);
}

void TombAlert::pay() {
    ExploreCGMessage::CG_EXPLORE_GRAVE_OPEN(tombinfo_->id);
    hide();
}

void TombAlert::resume() {
    ExploreCGMessage::CG_EXPLORE_ENTER(1, 1);
    hide();
}

// Sends the same message as giveUp(), but also closes the question.
void TombAlert::restart() {
    ExploreCGMessage::CG_EXPLORE_REMOVE();
    hide();
}

void TombAlert::goOn() {
    hide();
    ExploreCGMessage::CG_EXPLORE_ENTER(0, 0);
}

/// The dialog stays until its host hides it.
void TombAlert::giveUp() {
    ExploreCGMessage::CG_EXPLORE_REMOVE();
}

} // namespace brisko
