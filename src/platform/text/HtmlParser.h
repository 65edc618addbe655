#pragma once

#include "platform/text/RichText.h"

namespace brisko {

/// Reads the markup of text fields:
///
///     <p align>  <font color size face>  <b>  <i>  <u>  <a href>  <br>
///     &lt; &gt; &amp; &quot; &apos; &nbsp; &#65; &#x41;
///
/// Any other tag is dropped and its content kept, so markup can never bring in a picture or read a
/// file. A colour's digits are a number ("#ff00" is green). Blanks and line breaks count as they
/// stand, and a "<" or "&" that starts nothing is an ordinary character. No input is an error.
RichText parseHtml(const QString& html, const TextFormat& base = {});

} // namespace brisko
