#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace brisko {

/// An element of a parsed XML document, which it keeps alive. An absent element is a valid value
/// that tests false and answers every query with nothing, so queries chain without checks:
/// `settings.child("operator").child("icon").attribute("src")`.
class Xml {
public:
    Xml() = default;

    /// The root element; absent when the bytes are not well-formed. External entities are not read.
    static Xml parse(const QByteArray& bytes);

    explicit operator bool() const { return node_ != nullptr; }

    QString name() const;
    /// The element's own text and CDATA, without the white space around it.
    QString text() const;

    /// The first child element of that name.
    Xml child(const QString& name) const;
    std::vector<Xml> children() const;
    std::vector<Xml> children(const QString& name) const;

    QString attribute(const QString& name) const;
    /// Names and values in document order.
    std::vector<std::pair<QString, QString>> attributes() const;

private:
    Xml(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

} // namespace brisko
