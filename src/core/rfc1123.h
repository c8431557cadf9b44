#pragma once

#include <QString>

// The local wall-clock time, to the millisecond.
struct SystemTime {
    int year = 1601;
    int month = 1; // 1 to 12
    int day = 1; // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

// The time zone as the distance of UTC from local time, in minutes
// (UTC = local + bias), with the extra bias that daylight time adds.
struct TimeZoneInformation {
    enum class State { Unknown, Standard, Daylight };
    State state = State::Unknown;
    int bias = 0;
    int daylightBias = 0;
};

// The moment as an RFC 1123 date in GMT, "Tue, 09 Feb 2016 12:22:15 GMT",
// with English names whatever the locale and the milliseconds dropped.
// Empty when the local time is no valid date.
QString rfc1123GmtText(const SystemTime &local, const TimeZoneInformation &zone);
