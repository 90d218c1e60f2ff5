#pragma once
// Ends the process as soon as `window` has painted once and the event loop has nothing left to do,
// after `beforeExit` (the process ends without running destructors).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <unistd.h>

class QuitWhenIdle : public QObject
{
public:
    explicit QuitWhenIdle(QWidget *window, std::function<void()> beforeExit = {})
        : m_beforeExit(std::move(beforeExit))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // a zero timer runs once the queued events are handled
            QTimer::singleShot(0, [this] {
                if (m_beforeExit)
                    m_beforeExit();
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    std::function<void()> m_beforeExit;
    bool m_painted = false;
};
