/*
 * Draws SVG markup that may contain `<fx>` groups, which Qt SVG does not know. Children are taken
 * in document order: neighbours without effects are rendered together, while an `<fx>` is drawn on
 * a transparent layer, masked, given its effects and blended onto the target. Filling that layer
 * uses the same walk, so effects can nest, and the inner ones are finished first. Each piece
 * handed to Qt is an SVG document of its own, so the shared definitions and the enclosing groups
 * are wrapped around it every time.
 */
#include "pack/Renderer.h"

#include "pack/Effects.h"
#include "pack/Files.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace brisko::pack {
namespace {

using Node = pugi::xml_node;

bool is(Node node, std::string_view name) {
    // The string_view makes this compare characters rather than pointers.
    return node.name() == name;
}

bool holdsEffect(Node node) {
    // The search covers descendants but not the node itself, so callers test the node separately.
    return node.find_node([](Node inner) { return is(inner, "fx"); });
}

QByteArray serialised(Node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return QByteArray::fromStdString(stream.str());
}

/// The `<g>` elements around a node, and how much they magnify it.
struct Ancestry {
    QByteArray opening;
    QByteArray closing;
    double scale = 1;

    // Rebuilds the group's tag from its attributes. Whatever the element was called, it returns as
    // a `<g>`.
    Ancestry inside(Node group) const {
        QByteArray tag = "<g";
        for (const pugi::xml_attribute attribute : group.attributes())
            tag += QByteArray(" ") + attribute.name() + "=\"" + attribute.value() + '"';

        static const QRegularExpression scaling(R"(scale\(\s*([^\s,)]+))");
        const auto match = scaling.match(group.attribute("transform").value());
        // Only the first number of the first scale() counts, and its sign is dropped because
        // mirroring does not change lengths: scale(-2, 2) within a scale of 1.5 gives 3.
        const double factor = match.hasMatch() ? std::abs(match.captured(1).toDouble()) : 1;
        return {opening + tag + '>', closing + "</g>", scale * factor};
    }
};

/// The space-separated values of one attribute of an `<fx>`. Lengths follow the group's scale.
class Arguments {
public:
    Arguments(Node effect, const char* name, double scale)
        : values_(QString(effect.attribute(name).value()).split(' ', Qt::SkipEmptyParts)), scale_(scale) {}

    explicit operator bool() const { return !values_.isEmpty(); }
    // A value left out reads as 0.
    double number(int index) const { return values_.value(index).toDouble(); }
    double length(int index) const { return number(index) * scale_; }
    QColor colour() const { return QColor::fromString(values_.value(0)); }
    // The order is colour, radius, shift across, shift down, strength. Without a strength the halo
    // is invisible, since 0 replaces the default of 1.
    effects::Halo halo() const { return {colour(), length(1), {length(2), length(3)}, number(4)}; }

private:
    QStringList values_;
    double scale_;
};

/// How far the effects of a group can spread beyond its shapes.
int reachOf(Node effect, double scale) {
    const auto of = [&](const char* name) { return Arguments(effect, name, scale); };
    // The spreads are added up because each effect works on the result of the one before. An
    // outline of 3 with a shadow of radius 4 shifted down by 6 needs 2 + 3 + 6 + 6 = 17 pixels at
    // scale 1. The factor 1.5 is the distance over which a blur fades out, so it must follow
    // Plane::blur.
    double reach = 2 + of("outline").length(1) + 1.5 * (of("blur").length(0) + of("bevel").length(0));
    for (const char* name : {"inner", "glow", "shadow"}) {
        const effects::Halo halo = of(name).halo();
        reach += 1.5 * halo.radius + halo.offset.manhattanLength();
    }
    return static_cast<int>(std::ceil(reach));
}

void applyEffects(QImage& layer, Node effect, double scale) {
    // The order of the steps matters. Those up to the bevel recolour the shape without changing
    // its alpha; the outline then widens it, the glow surrounds the outline, and the shadow falls
    // from all of that. The blur comes last and softens everything.
    const auto of = [&](const char* name) { return Arguments(effect, name, scale); };
    // The speck size is in picture pixels and ignores the group's scale. Both its numbers must be
    // given, because they are divided by.
    if (const auto grain = of("grain"))
        effects::addGrain(layer, grain.number(0), {grain.number(1), grain.number(2)});
    if (const auto saturation = of("saturation"))
        effects::saturate(layer, saturation.number(0));
    if (const auto tint = of("tint"))
        effects::tint(layer, tint.colour());
    if (const auto inner = of("inner"))
        effects::addInnerHalo(layer, inner.halo());
    if (const auto bevel = of("bevel"))
        effects::bevel(layer, bevel.length(0), bevel.number(1));
    if (const auto outline = of("outline"))
        effects::addOutline(layer, outline.colour(), outline.length(1));
    if (const auto glow = of("glow"))
        effects::addOuterHalo(layer, glow.halo());
    if (const auto shadow = of("shadow"))
        effects::addOuterHalo(layer, shadow.halo());
    if (const auto blur = of("blur"))
        effects::blur(layer, blur.length(0));
}

QPainter::CompositionMode blendOf(Node effect) {
    static const QHash<QString, QPainter::CompositionMode> modes{
        {"", QPainter::CompositionMode_SourceOver},         {"add", QPainter::CompositionMode_Plus},
        {"multiply", QPainter::CompositionMode_Multiply},   {"screen", QPainter::CompositionMode_Screen},
        {"overlay", QPainter::CompositionMode_Overlay},     {"atop", QPainter::CompositionMode_SourceAtop},
        {"erase", QPainter::CompositionMode_DestinationOut}};
    const QString name = effect.attribute("blend").value();
    if (!modes.contains(name))
        throw PackError("unknown blend \"" + name + '"');
    return modes[name];
}

/// Hands each run of plain elements to Qt SVG, and draws each `<fx>` on a layer of its own.
class Renderer {
public:
    explicit Renderer(Node svg)
        : size_(svg.attribute("width").as_int(), svg.attribute("height").as_int()),
          header_(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                          R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 %1 %2">)")
                      .arg(size_.width())
                      .arg(size_.height())
                      .toUtf8()) {
        // A missing or unreadable width or height reads as 0 and ends here.
        if (size_.isEmpty())
            throw PackError("a picture needs a width and a height");
        // Gradients and other definitions must travel with each piece. Only those directly below
        // the root are collected, so a `<defs>` in a group that holds an effect is not.
        for (const Node definitions : svg.children("defs"))
            header_ += serialised(definitions);
    }

    QImage layerOf(Node parent, const Ancestry& ancestry) const {
        // Every layer has the full picture's size, so shapes and masks line up without any
        // offsets.
        QImage layer(size_, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        drawChildren(layer, parent, ancestry);
        return layer;
    }

private:
    void drawChildren(QImage& target, Node parent, const Ancestry& ancestry) const {
        QByteArray run;
        for (const Node child : parent.children()) {
            // Definitions are in the header already, and drawEffect fetches the mask itself.
            if (is(child, "defs") || is(child, "mask"))
                continue;
            if (!is(child, "fx") && !holdsEffect(child)) {
                run += serialised(child);
                continue;
            }
            // What has gathered so far must be painted before the effect, or it would cover it.
            // The exchange also empties the run for the elements that follow.
            drawPlain(target, std::exchange(run, {}), ancestry);
            if (is(child, "fx"))
                drawEffect(target, child, ancestry);
            else
                drawChildren(target, child, ancestry.inside(child));
        }
        drawPlain(target, run, ancestry);
    }

    void drawPlain(QImage& target, const QByteArray& elements, const Ancestry& ancestry) const {
        if (elements.isEmpty())
            return;
        QSvgRenderer svg(header_ + ancestry.opening + elements + ancestry.closing + "</svg>");
        if (!svg.isValid())
            throw PackError("Qt SVG refuses " + elements.left(200));
        QPainter painter(&target);
        // The viewBox equals the target's size, so one unit is one pixel.
        svg.render(&painter, target.rect());
    }

    void drawEffect(QImage& target, Node effect, const Ancestry& ancestry) const {
        QImage layer = layerOf(effect, ancestry);
        if (const Node mask = effect.child("mask")) {
            QPainter painter(&layer);
            // Keeps the layer in proportion to the mask's alpha; the mask's colours do not matter.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(0, 0, layerOf(mask, ancestry));
        }
        const QRect painted = effects::paintedBounds(layer);
        if (painted.isEmpty())
            return;

        const int reach = reachOf(effect, ancestry.scale);
        // Effects run only on the painted part and its margin, which saves work on large pictures.
        // A shape of 20 × 20 at (10, 10) with a reach of 17 gives 54 × 54 pixels from (−7, −7).
        const QRect area = painted.adjusted(-reach, -reach, reach, reach);
        // Where the area passes the picture's border, copy() fills in transparent pixels. The
        // grain counts its coordinates from this crop's corner.
        layer = layer.copy(area);
        applyEffects(layer, effect, ancestry.scale);

        QPainter painter(&target);
        painter.setCompositionMode(blendOf(effect));
        // The opacity applies after the effects, so shadows and glows fade along with the shape.
        painter.setOpacity(effect.attribute("opacity").as_double(1));
        painter.drawImage(area.topLeft(), layer);
    }

    QSize size_;
    QByteArray header_;
};

} // namespace

QImage renderMarkup(const QByteArray& markup) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(markup.constData(), markup.size()); !parsed) {
        // Shows up to 120 bytes of the markup, starting 60 before the fault or at the beginning.
        throw PackError(QString("%1 near: %2")
                            .arg(parsed.description(), markup.mid(std::max<qsizetype>(0, parsed.offset - 60), 120)));
    }
    const Node svg = document.document_element();
    // The walk starts with no enclosing groups and a scale of 1.
    return Renderer(svg).layerOf(svg, {});
}

} // namespace brisko::pack
