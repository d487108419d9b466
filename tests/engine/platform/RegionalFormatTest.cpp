/*
 * Checks the one text form in which numbers and dates are written, and that reading accepts it and
 * refuses malformed text. A refused text gives an empty result, not a zero.
 */
#include <gtest/gtest.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(NumberText, WritesSevenSignificantDigits) {
    // Plain digits serve from 0.0001 to 9999999, and an exponent of two digits takes over at 1e7
    // and 1e-5. Minus zero loses its sign.
    const std::pair<float, const char*> cases[] = {{2.5f, "2.5"},       {-0.0f, "0"},
                                                   {0.1f, "0.1"},       {9999999, "9999999"},
                                                   {1e7f, "1E+07"},     {12345678.0f, "1.234568E+07"},
                                                   {0.0001f, "0.0001"}, {-1e-5f, "-1E-05"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatFloat(value), text);
}

TEST(NumberText, ReadsNumbersAndNothingElse) {
    EXPECT_EQ(parseFloat(" +1.234568E+07\r\n"), 12345680);
    // A comma after a digit is skipped as a group mark, so this is 15 and not 1.5. In front of the
    // first digit or after the point it is refused.
    EXPECT_EQ(parseFloat("1,5"), 15);
    EXPECT_EQ(parseFloat("-.5"), -0.5f);
    for (const char* text : {"", " ", "1.5x", "1.2,5", ",1", "+-1", "1e99", "nan", "No Key"}) {
        EXPECT_FALSE(parseFloat(text)) << text;
    }
    EXPECT_EQ(parseInt(" +7 "), 7);
    EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
    // Whole numbers take no commas, and 2147483648 is one above the largest 32-bit value.
    for (const char* text : {"", "2.0", "1,000", "2147483648", "1 2"}) EXPECT_FALSE(parseInt(text)) << text;
}

TEST(Calendar, ReadsBackWhatItWritesAndNothingElse) {
    const std::pair<DateTime, const char*> cases[] = {{kEarliestDate, "1/1/0001 12:00:00 AM"},
                                                      {makeDate(2032, 2, 29) + 12h + 5s, "2/29/2032 12:00:05 PM"},
                                                      {makeDate(1969, 12, 31) + 23h + 59min, "12/31/1969 11:59:00 PM"}};
    for (const auto& [moment, text] : cases) {
        // Fractions of a second are cut off, not rounded up. The date in 1969 checks this before
        // 1970 too, where cutting towards zero on a count from that year would give 11:59:01.
        EXPECT_EQ(formatDateTime(moment + 999ms), text);
        EXPECT_EQ(parseDateTime(text), moment);
    }
    for (const char* text :
         {"", "-1", "2/29/2031 1:00:00 AM", "1/1/2031 13:00:00 PM", "1/1/2031 1:00:00", "1/1/2031"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace engine
