#include "components/text/FormField.h"

namespace brisko {
namespace {

constexpr double TEXT_INSET = 14;
constexpr int LONGEST_INPUT = 64;

} // namespace

void FormField::createChildren() {
    label = add(Theme::label(caption_, Theme::heading.sized(24)), {.frame = {0, 12, CAPTION_WIDTH}});
    well_ = add(Theme::panel(Theme::Panel::Input), {.frame = {CAPTION_WIDTH, 0}});
    input = add<TextInput>({.frame = {CAPTION_WIDTH + TEXT_INSET, 0}});
    Theme::apply(Theme::typed, *input);
    input->setDisplayAsPassword(kind_ == Kind::Password);
    input->setMaxChars(LONGEST_INPUT);
}

void FormField::updateDisplayList() {
    const Box well = wellOf({0, 0, width()});
    well_->setActualSize(well.width, well.height);
    input->setActualSize(well.width - 2 * TEXT_INSET, well.height);
    Group::updateDisplayList();
}

} // namespace brisko
