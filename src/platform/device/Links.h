#pragma once

#include <QString>

#include <functional>

/// Opens addresses outside the game, in the system's browser, mail program or store.
namespace brisko::Links {

/// Addresses come from servers, so only web, mail and store schemes are opened. False when the
/// address is refused or nothing could open it.
bool open(const QString& address);

/// Takes the desktop's place. It is only ever given addresses that passed the check.
/// Not a Callback: one whose owner had died would let links fall through to the desktop.
using Opener = std::function<bool(const QString& address)>;
void install(Opener opener);

} // namespace brisko::Links
