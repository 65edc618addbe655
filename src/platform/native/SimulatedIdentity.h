#pragma once

#include <QByteArray>

namespace brisko {

/// Sixteen random bytes that identify the simulated phone for one purpose. They are drawn at first use and then kept
/// on the device, and say nothing about the real machine.
QByteArray simulatedIdentity(const QString& purpose);

} // namespace brisko
