#pragma once
// Gives the program the regional settings of `locale` while the object lives, whatever the
// developer's: for a test of an order or a format that follows the system's settings.

#include <QLocale>

class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    QLocale m_previous;
};
