#pragma once
// Shared by the step-by-step start programs. Each prints one line per step to standard output:
// "step<TAB>milliseconds<TAB>page faults". The first line, "loading", is the time from the
// process's start to the first line of main(): the parent puts its monotonic clock, taken just
// before starting the program, into ORMETA_BENCH_SPAWNED_NS.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

class PhaseClock
{
public:
    PhaseClock()
    {
        if (const char *spawned = std::getenv("ORMETA_BENCH_SPAWNED_NS"))
            std::printf("loading\t%.2f\t%ld\n", (monotonicNs() - std::atof(spawned)) / 1e6, pageFaults());
        restart();
    }

    // Prints the time and the page faults since the last step (or restart) under `name`.
    void step(const char *name)
    {
        const double now = double(m_timer.nsecsElapsed()) / 1e6;
        const long faults = pageFaults();
        std::printf("%s\t%.2f\t%ld\n", name, now - m_last, faults - m_lastFaults);
        m_last = now;
        m_lastFaults = faults;
    }

    void restart()
    {
        m_timer.start();
        m_last = 0;
        m_lastFaults = pageFaults();
    }

    // Ends the process at once, without tearing the windows down.
    [[noreturn]] static void finish()
    {
        std::fflush(stdout);
        _exit(0);
    }

private:
    static long pageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    static double monotonicNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    }

    QElapsedTimer m_timer;
    double m_last = 0;
    long m_lastFaults = 0;
};

// Notes the first paint of a window: the given one, or the one with the given object name, which
// may not exist yet.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    explicit PaintWatch(const QString &windowName) : m_name(windowName) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Handles events until the window has painted once (five seconds at most: a window that never
    // paints, or a name that names none, ends the measurement with an error).
    void wait()
    {
        QElapsedTimer t;
        t.start();
        while (!m_painted && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!m_painted) {
            std::fprintf(stderr, "no paint of the window %s within five seconds\n", qPrintable(m_name));
            std::exit(1);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint
            && (m_window ? watched == m_window.data() : watched->objectName() == m_name))
            m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QString m_name;
    bool m_painted = false;
};
