/*
 * Checks the placeholders of Format: rounding, grouping, padding and escaped braces. If an item is
 * missing or a pattern cannot be read, the whole text comes back unchanged.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

TEST(Format, FillsInItsItems)
{
    // Halves round away from zero: 0.25 gives 0.3 and 6.5 gives 07.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {{{0}}}", 7, "칼"), "칼 7 {7}"},
        {Format("{0:00} : {1:D2} : {2:D2}", 1, 123, -5), "01 : 123 : -05"},
        {Format("{0:N2}MB {1:N0} {2:N2}", 1234.5F, 1234567, 0), "1,234.50MB 1,234,567 0.00"},
        {Format("{0:F2} {1:0.#} {2:0.#} {3:00}", 2.675F, 3.0, 0.25, 6.5), "2.68 3 0.3 07"},
        {Format("{0} {1} {2} {3}", 0.1F, 1.0F / 3, 100.0F, -0.0), "0.1 0.3333333 100 0"},
        {Format("{0} and {1}", 1), "{0} and {1}"},
        {Format("{0} {", 1), "{0} {"},
        {Format("{0} }", 1), "{0} }"},
        {Format("{x} {0:Q} {0:D999999}", 1), "{x} {0:Q} {0:D999999}"}};
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}
