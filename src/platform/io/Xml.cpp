#include "platform/io/Xml.h"

#include <pugixml.hpp>

namespace brisko {

Xml::Xml(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : document_(std::move(document)), node_(node) {}

Xml Xml::parse(const QByteArray& bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    // Line breaks written inside an attribute are kept: the language table's texts rely on them.
    constexpr unsigned PARSE_OPTIONS = pugi::parse_default & ~pugi::parse_wconv_attribute;
    if (!document->load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()), PARSE_OPTIONS))
        return {};
    return {document, document->document_element().internal_object()};
}

QString Xml::name() const {
    return QString::fromUtf8(pugi::xml_node(node_).name());
}

QString Xml::text() const {
    QString text = QStringLiteral("");
    for (const pugi::xml_node& part : pugi::xml_node(node_).children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += QString::fromUtf8(part.value());
    }
    return text.trimmed();
}

Xml Xml::child(const QString& name) const {
    // Text nodes are the nameless ones, and are not elements.
    if (name.isEmpty())
        return {};
    return {document_, pugi::xml_node(node_).child(qUtf8Printable(name)).internal_object()};
}

std::vector<Xml> Xml::children() const {
    std::vector<Xml> elements;
    for (const pugi::xml_node& node : pugi::xml_node(node_).children()) {
        if (node.type() == pugi::node_element)
            elements.push_back({document_, node.internal_object()});
    }
    return elements;
}

std::vector<Xml> Xml::children(const QString& name) const {
    std::vector<Xml> elements = children();
    std::erase_if(elements, [&](const Xml& element) { return element.name() != name; });
    return elements;
}

QString Xml::attribute(const QString& name) const {
    return QString::fromUtf8(pugi::xml_node(node_).attribute(qUtf8Printable(name)).value());
}

std::vector<std::pair<QString, QString>> Xml::attributes() const {
    std::vector<std::pair<QString, QString>> all;
    for (const pugi::xml_attribute& attribute : pugi::xml_node(node_).attributes())
        all.emplace_back(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
    return all;
}

} // namespace brisko
