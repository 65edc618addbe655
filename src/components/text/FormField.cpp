/*
 * Builds a caption, a well and an input once, then fits the last two to the field's width on each
 * display update.
 */
#include "components/text/FormField.h"

namespace brisko {
namespace {

constexpr double TEXT_INSET = 14;
constexpr int LONGEST_INPUT = 64;

} // namespace

void FormField::createChildren() {
    label = add(Theme::label(caption_, Theme::heading.sized(24)), {.frame = {0, 12, CAPTION_WIDTH}});
    well = add(Theme::panel(Theme::Panel::Input), {.frame = {CAPTION_WIDTH, 0}});
    input = add<TextInput>({.frame = {CAPTION_WIDTH + TEXT_INSET, 0}});
    Theme::apply(Theme::typed, *input);
    input->setDisplayAsPassword(kind_ == Kind::Password);
    input->setMaxChars(LONGEST_INPUT);
}

// A field 500 wide gets a well of 500 - 124 = 376 and an input of 376 - 28 = 348.
void FormField::updateDisplayList() {
    const Box wellBox = wellOf({0, 0, width()});
    well->setActualSize(wellBox.width, wellBox.height);
    input->setActualSize(wellBox.width - 2 * TEXT_INSET, wellBox.height);
    Group::updateDisplayList();
}

} // namespace brisko
