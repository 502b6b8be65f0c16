// Dates and times as days since 1899-12-30, and the replaceable clock.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "tests/support/TestServices.h"

namespace {

// Day 0 is 1899-12-30, so 1900-01-01 is 2, and the fractional part is the time of day (noon is
// 0.5). 29 February 2023 and hour 24 are rejected with EConvertError.
TEST(TDateTime, EncodingFromTheEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    int y, m, d, h, n, s, ms;
    TDateTime dt = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 999);
    DecodeDate(dt, y, m, d);
    DecodeTime(dt, h, n, s, ms);
    EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, ms}), std::vector<int>({2024, 2, 29, 23, 59, 58, 999}));
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1); // a Sunday
}

TEST(TDateTime, TextForms) {
    TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 3, 45);
    EXPECT_EQ(DateToStr(dt), "05/03/2024");
    EXPECT_EQ(TimeToStr(dt), "09:07:03");
    EXPECT_EQ(DateTimeToStr(dt), "05/03/2024 09:07:03");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", dt), "2024-03-05 09:07:03.045");
    EXPECT_EQ(FormatDateTime("d/m/yy h:mm", dt), "5/3/24 9:07");
    EXPECT_EQ(FormatDateTime("dddd d mmmm \"at\" hh:nn am/pm", dt), "Tuesday 5 March at 09:07 am");
}

// MilliSecondsBetween ignores order: 1 s apart gives 1000 either way. Under the fixed clock,
// Advance(1500) moves Now by 1500 ms and the tick count from its start of 1000000.
TEST(TDateTime, MillisecondsBetweenAndTheFixedClock) {
    TDateTime a = EncodeDate(2024, 1, 1);
    EXPECT_EQ(MilliSecondsBetween(a, a + EncodeTime(0, 1, 2, 500)), 62500);
    EXPECT_EQ(MilliSecondsBetween(a + EncodeTime(0, 0, 1, 0), a), 1000);
    ScopedClock clock(a);
    EXPECT_EQ(Now(), a);
    clock->Advance(1500);
    EXPECT_EQ(MilliSecondsBetween(Now(), a), 1500);
    EXPECT_EQ(Clock().TickCountMs(), 1000000 + 1500);
}

// Leaving the ScopedClock scope brings back the system clock, whose Now is well past 2020.
TEST(TDateTime, SystemClockIsRestored) {
    {
        ScopedClock clock(1.0);
        EXPECT_EQ(Now(), 1.0);
    }
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

} // namespace
