#pragma once

#include "platform/display/DisplayObject.h"

#include <QStringList>

/// Finds what is shown, as a player would see it.
///
/// A query is a layout name, a `customName` or a shown text. `"itemList > use"` looks for one inside another, and
/// `"BagItemRender#1"` takes the second match in painting order. Where nothing else matches, a class name does.
namespace brisko::drive {

/// The visible matches, from bottom to top, scrolled out of sight or not.
std::vector<DisplayObject*> findAll(const QString& query);

/// The visible children of `object`.
std::vector<DisplayObject*> shownChildren(const DisplayObject& object);
/// The texts that `object` and its visible descendants show, from bottom to top.
QStringList textsIn(const DisplayObject& object);

/// The part of `object` that lies on the stage and within its ancestors' clips.
QRectF boundsInSight(const DisplayObject& object);
/// A stage point on `object` where nothing above it would take a tap.
std::optional<QPointF> pointToTap(const DisplayObject& object);

/// Class, name and place in the tree, for messages.
QString describe(const DisplayObject& object);

} // namespace brisko::drive
