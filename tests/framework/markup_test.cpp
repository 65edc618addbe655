/*
 * Checks the escaping of markup characters and the filling of numbered placeholders, including
 * repeated, unmatched and unfinished ones.
 */
#include "framework/utils/Markup.h"

#include <gtest/gtest.h>

namespace brisko {

TEST(Markup, EscapesWhatCouldOpenATagOrCloseAnAttribute) {
    EXPECT_EQ(escapeMarkup("<a href='x'>\"甲\" &amp;</a>"),
              "&lt;a href=&#39;x&#39;&gt;&quot;甲&quot; &amp;amp;&lt;/a&gt;");
}

TEST(Markup, FillsTextsAndNumbersWhereverTheyAreNamed) {
    EXPECT_EQ(fillPlaceholders("{1}：{0}/{0}", {12, "等级"}), "等级：12/12");
    EXPECT_EQ(fillPlaceholders("{0} {1} {2}", {2.5, 3.0, 1500000.0}), "2.5 3 1500000");
    EXPECT_EQ(fillPlaceholders("{0} {1} {x} {", {"a"}), "a {1} {x} {");
}

TEST(Markup, APlaceholderInsideAValueIsNotFilled) {
    // Values are put in during a single pass: the {1} brought in for {0} stays as text.
    EXPECT_EQ(fillPlaceholders("{0} {1}", {"{1}", "{0}"}), "{1} {0}");
}

} // namespace brisko
