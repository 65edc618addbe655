#pragma once

#include <QStringList>

namespace brisko {

/// The texts of a tooltip, one bubble each. An empty text is no tip.
class Tip {
public:
    Tip() = default;
    Tip(const QString& text) {
        if (!text.isEmpty())
            entries_.append(text);
    }
    Tip(QStringList entries) : entries_(std::move(entries)) {}

    const QStringList& entries() const { return entries_; }
    explicit operator bool() const { return !entries_.isEmpty(); }
    bool operator==(const Tip& other) const { return entries_ == other.entries_; }

private:
    QStringList entries_;
};

class IToolTip {
public:
    virtual const Tip& toolTip() const = 0;
    virtual void setToolTip(const Tip& tip) = 0;

protected:
    ~IToolTip() = default;
};

} // namespace brisko
