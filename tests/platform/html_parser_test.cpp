/*
 * Checks how a markup string turns into plain text with a format for each character. Malformed
 * input matters as much as sound input: what cannot be read as a tag or an entity has to survive
 * as text.
 */
#include "platform/text/HtmlParser.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(HtmlParser, KeepsOnlyTheText) {
    // Paragraphs are parted by a line break but the last one adds none. Unknown entities,
    // character zero and the surrogate D800 stay as written. In the last case the quote never
    // closes, so that tag remains text, while the b tags after it are still read.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"a<br>b<BR/>c\r\nd", "a\nb\nc\nd"},
        {"two  blanks ", "two  blanks "},
        {"&lt;b&gt;&amp;lt;&quot;&apos;&#33328;&#x961F;", "<b>&lt;\"'舰队"},
        {"R&D &bogus; &#0; &#xD800; &", "R&D &bogus; &#0; &#xD800; &"},
        {"1 < 2 > 0 <3 <舰队> <", "1 < 2 > 0 <3 <舰队> <"},
        {"a<img src='file:///etc/passwd'>b<script>c</script>", "abc"},
        {"</font></p>stray<b", "stray<b"},
        {"<font color='#f00><b>x</b>", "<font color='#f00>x"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parseHtml(html).text().toStdString(), text) << html;
}

TEST(HtmlParser, ReadsAColoursDigitsAsANumber) {
    // The digits form one hexadecimal number and are not widened, so #fff is 0x000FFF and not
    // white. Unreadable or empty values leave the default 0x123456 in place.
    const std::pair<const char*, quint32> cases[] = {
        {"'#ff00'", 0x00FF00}, {"'#0'", 0},         {"\"#FFAD2B\"", 0xFFAD2B},
        {"#fff", 0x000FFF},    {"'#zz'", 0x123456}, {"''", 0x123456},
    };
    for (const auto& [value, color] : cases) {
        const RichText text = parseHtml(QString("<font color=%1>x</font>").arg(value), {.color = 0x123456});
        EXPECT_EQ(text.formatAt(0).color, color) << value;
    }
}

TEST(HtmlParser, InnerTagsInheritAndClosingATagEndsThoseInsideIt) {
    // The text is "abcd". The size +4 is relative to the enclosing 20, hence 24 for b. Closing the
    // inner font also ends the unclosed bold tag, so c is back to the outer format.
    const RichText text = parseHtml("<p align='right'><font size='20' face='Serif'>a<font size='+4'><b>b</font>c"
                                    "<a href='event:go?a&amp;b'>d</a></font></p>");
    const TextFormat outer{.font = "Serif", .size = 20, .align = TextAlign::Right};
    EXPECT_EQ(text.formatAt(0), outer);
    EXPECT_EQ(text.formatAt(1).size, 24);
    EXPECT_TRUE(text.formatAt(1).bold);
    EXPECT_EQ(text.formatAt(2), outer);
    EXPECT_EQ(text.formatAt(3).url, "event:go?a&b");
}

TEST(HtmlParser, MarkupWithoutTextStillHasItsFontSize) {
    // There is no character here to carry a format, yet the size must still be answered for index
    // 0.
    EXPECT_EQ(parseHtml("<p><font size='30'></font></p>").formatAt(0).size, 30);
}

} // namespace
} // namespace brisko
