#include "tests/scenario/hostile/Mischief.h"

#include "platform/io/Json.h"

#include <QRegularExpression>

#include <climits>

namespace brisko::test {
namespace {

constexpr int EXTREMES[] = {0,      0,       -1,      -2,      100,         127,         128,    255,
                            32'767, -32'768, 100'000, INT_MAX, INT_MAX - 1, INT_MIN + 1, INT_MIN};
constexpr int RARITIES[] = {1, 4, 20};
constexpr int LONG_LIST = 150;
constexpr int LONG_TEXT = 20'000;

const QStringList ODD_TEXTS{
    "", "", " ", "\n\r\t", "0", "1", "-1", "1001", "2147483648", "1e308", "NaN", "true", "ffffffffffffffffff",
    "潮汐与灯塔，潮汐与灯塔，潮汐与灯塔，潮汐与灯塔，潮汐与灯塔", "👩‍👩‍👧\u202eمرحبا",
    QString("a") + QChar::Null + 'b',
    // Placeholders and separators
    "{0}{1}{99}%1%n%s", "=,=,|;:@@-/", "1,2,3", "(((", "mouse_click", "mouse_drag", "mouse_drag 1,,-1,1e99 NaN",
    // Markup
    "<b><i><font", "</p></font>&#0;&#x110000;&#xd800;&amp", "<font size='2147483647' color='#-1'>大</font>",
    "<font size='-9'>小<br><p align='?'>", "<a href='file:///etc/passwd'>link</a><img src='/etc/passwd'>",
    // Documents
    "[]", "{}", "[[],{},[]]", "[[null,1e999", R"({"smallIcon":"../x"})",
    // Addresses
    "/etc/passwd", "file:///etc/passwd", "http://", "..", "Art('/')", "Art('commonAssets/none')"};

} // namespace

Mischief::Mischief(unsigned seed, const QString& forbiddenFolder) : Dice(seed), texts_(ODD_TEXTS) {
    texts_ << forbiddenFolder + '/' + STRAY_NAME;
    for (int climb = 1; climb <= LONGEST_CLIMB; ++climb)
        texts_ << QString("../").repeated(climb) + STRAY_NAME;
}

QByteArray Mischief::reply(int id, const QByteArray& model) {
    rarity_ = model.isEmpty() ? 1 : pick(RARITIES);
    onlyNumber_.reset();
    if (oneIn(5))
        onlyNumber_ = oddNumber();
    longListDue_ = oneIn(500);
    longTextDue_ = oneIn(500);
    return sampleReply(id, *this, model);
}

QByteArray Mischief::xml(const QByteArray& document) {
    static const QRegularExpression part(R"re((<\w[^<>]*/>|<(\w+)[^<>]*>[^<>]*</\2>)|<\w[^<>]*>)re");
    static const QRegularExpression value(R"re((?<==")[^"]*(?=")|(?<=>)[^<>]+(?=<))re");
    rarity_ = 2 * pick(RARITIES);
    const QString source = QString::fromUtf8(document);
    QString spoilt;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : part.globalMatch(source)) {
        spoilt += source.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        QString element = match.captured();
        if (const auto old = value.match(element, below(int(element.size()))); old.hasMatch() && !spares())
            element.replace(old.capturedStart(), old.capturedLength(), oddText().remove(QChar::Null).toHtmlEscaped());
        if (!match.hasCaptured(1) || spares())
            spoilt += element;
    }
    return (spoilt + source.mid(copied)).toUtf8();
}

QByteArray Mischief::damaged(QByteArray bytes) {
    if (bytes.isEmpty())
        return bytes;
    if (oneIn(2))
        return bytes.first(below(int(bytes.size())));
    for (int count = 1 + below(8); count > 0; --count)
        bytes[below(int(bytes.size()))] = static_cast<char>(below(256));
    return bytes;
}

int Mischief::number(int was) {
    return spares() ? was : oddNumber();
}

QString Mischief::text(const QString& was) {
    if (was.startsWith(u"[[") && !oneIn(10))
        if (const QJsonValue document = json(Json::parse(was)); document.isArray())
            return Json::write(document.toArray()).left(LONG_TEXT);
    return spares() ? was : oddText();
}

int Mischief::listLength(int was) {
    if (std::exchange(longListDue_, false))
        return LONG_LIST;
    return spares() ? was : oneIn(3) ? 0 : oneIn(10) ? below(14) - 1 : 1 + below(3);
}

/// Mostly keeps the shape, so that the document is used rather than refused.
QJsonValue Mischief::json(const QJsonValue& was) {
    constexpr int SHAPE_RARITY = 20;
    if (oneIn(rarity_ * SHAPE_RARITY))
        return oddJson();
    if (was.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : was.toArray())
            for (int copies = oneIn(rarity_ * SHAPE_RARITY) ? 2 * below(2) : 1; copies > 0; --copies)
                array << json(element);
        return array;
    }
    if (was.isObject()) {
        QJsonObject object = was.toObject();
        for (QJsonValueRef member : object)
            member = json(member);
        return object;
    }
    return spares() || oneIn(2) ? was : was.isString() ? QJsonValue(oddText()) : QJsonValue(oddNumber());
}

QJsonValue Mischief::oddJson() {
    return pick(std::vector<QJsonValue>{QJsonValue(), QJsonArray(), QJsonObject(), true, 1e300, -0.5, oddText()});
}

/// Small ones are the kinds, states and indexes that lead somewhere.
int Mischief::oddNumber() {
    if (onlyNumber_)
        return *onlyNumber_;
    return oneIn(2) ? below(oneIn(2) ? 4 : 16) : oneIn(10) ? below(INT_MAX) : pick(EXTREMES);
}

QString Mischief::oddText() {
    const QString text = pick(texts_);
    if (std::exchange(longTextDue_, false))
        return text.repeated(LONG_TEXT / (text.toUtf8().size() + 1));
    return text;
}

} // namespace brisko::test
