#pragma once
// Ends the process as soon as `window` has painted once and the event loop has nothing left to do.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

class QuitWhenIdle : public QObject
{
public:
    explicit QuitWhenIdle(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // a zero timer runs once the queued events are handled
            QTimer::singleShot(0, [] {
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};
