// SPDX-License-Identifier: MIT
#include "sheet/NameMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace velkora {
namespace {

// One pair: a name as the sheet writes it, and the HTML NameHtml must give for it.
struct MarkupCase {
  std::string Name;
  std::string Html;
};

class NameHtmlTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(NameHtmlTest, RaisesTheMassNumberAndStateLetterTogether) {
  EXPECT_EQ(NameHtml(GetParam().Name), GetParam().Html);
}

// Superscript mass digits, together with any state letters and digits after them, become one <sup>
// span. A name with no leading superscript digit, or made only of them, is left as it is. Every
// name has <, >, & and " escaped.
const MarkupCase MarkupCases[] = {
    {"⁹⁰qNb", "<sup>90q</sup>Nb"},
    {"¹⁸⁰ᵐTa", "<sup>180m</sup>Ta"},
    {"¹⁷⁸ᵐ²Hf", "<sup>178m2</sup>Hf"},
    {"⁵⁶Fe", "<sup>56</sup>Fe"},
    {"⁶ⁱLi", "<sup>6i</sup>Li"},
    {"n", "n"},
    {"ms", "ms"},
    {"⁵⁶", "⁵⁶"},
    {"a<b>&\"", "a&lt;b&gt;&amp;&quot;"},
    {"", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, NameHtmlTest, testing::ValuesIn(MarkupCases));

}  // namespace
}  // namespace velkora
