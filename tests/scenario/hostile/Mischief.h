#pragma once

#include "tests/scenario/randomPlay/Dice.h"
#include "tests/support/SampleReplies.h"

#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace brisko::test {

/// Spoils what a server sends, repeatably: empty lists, zero, negative and huge numbers, markup and path-like texts,
/// and broken bytes.
class Mischief : public Dice, private Filling {
public:
    /// What the path-like texts lead to.
    static constexpr auto STRAY_NAME = "stray";
    /// How many folders they climb at most.
    static constexpr int LONGEST_CLIMB = 8;

    /// Absolute paths lead into `forbiddenFolder`.
    Mischief(unsigned seed, const QString& forbiddenFolder);

    /// A well-formed body: `model` with a few, many or all of its fields replaced, or without one, all made up.
    QByteArray reply(int id, const QByteArray& model);
    /// A well-formed document with some of its texts and attributes replaced, and some elements lost.
    QByteArray xml(const QByteArray& document);
    /// Cut short, or with some bytes overwritten.
    QByteArray damaged(QByteArray bytes);

private:
    int number(int was) override;
    QString text(const QString& was) override;
    int listLength(int was) override;

    QJsonValue json(const QJsonValue& was);
    QJsonValue oddJson();
    int oddNumber();
    QString oddText();
    bool spares() { return !oneIn(rarity_); }

    QStringList texts_;
    /// One field in so many is replaced.
    int rarity_ = 1;
    /// Some faults need several fields to agree, so some bodies hold one number throughout.
    std::optional<int> onlyNumber_;
    /// Each is allowed once in a few bodies, since they are slow to show.
    bool longListDue_ = false;
    bool longTextDue_ = false;
};

} // namespace brisko::test
