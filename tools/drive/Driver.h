#pragma once

#include "platform/time/Clock.h"

#include <QJsonObject>
#include <QPointF>
#include <stdexcept>

/// Plays the client without a window, on the manual clock. Finder.h says what a query may be.
namespace brisko::drive {

/// Why a command could not be carried out.
struct Refusal : std::runtime_error {
    explicit Refusal(const QString& reason) : runtime_error(reason.toStdString()) {}
};

/// Taps the topmost match that a finger could reach, and refuses when there is none.
void tap(const QString& query);
/// Turns the wheel over the list that holds the first match until it is in sight.
void scrollTo(const QString& query);
/// Where tap() would tap, after scrolling the first match into sight when no match can be reached where it lies.
QPointF reach(const QString& query);
/// Types into the field that has the focus.
void type(const QString& text);
void shot(const QString& path);
/// The visible objects, nested.
QJsonObject tree();

/// Carries out one line of `brisko-drive`'s language. The answer's "ok" says whether it could.
QJsonObject execute(const QString& line);

} // namespace brisko::drive
