/*
 * Gives the current year through an interface; SystemClock reads it from the local date.
 */
#pragma once

#include <QDate>

namespace zorv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int currentYear() const = 0;
};

class SystemClock : public Clock {
public:
    int currentYear() const override { return QDate::currentDate().year(); }
};

} // namespace zorv
