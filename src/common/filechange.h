#pragma once
// One change of the program's files (a template created or deleted) as a small object of its own.
//
// The file work (the wait for another copy's lock, reading, applying, writing, syncing, checking
// again and replacing) runs in a thread of its own, so that the windows go on painting while
// another copy of the program holds the files or a slow disk takes its time; nothing processes
// events in the middle of it. One change at a time: another is refused while one runs, and the
// window that starts it blocks its input meanwhile (Dialogs::showChangeWait). Whatever else would act
// in the middle of a change (the partner strip's and the version check's timers) follows
// runningChanged() and waits for its end.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

class FileChange : public QObject
{
    Q_OBJECT
public:
    explicit FileChange(QObject *parent = nullptr);
    // A program that ends during a change lets its file work end first: a file is never left
    // half replaced. `done` is not run then.
    ~FileChange() override;

    // Runs `work` in a thread of its own, then `done` on this object's thread. False, and nothing
    // run, while a change is running.
    bool start(std::function<void(FileChange &)> work, std::function<void()> done);
    bool isRunning() const { return m_running; }

    // For the work, from its thread: whether to go on waiting for another copy of the program
    // (a ChangeLock's KeepWaiting); the first call tells that the change waits.
    bool keepWaiting();
    // Whether the user stopped the change; asked by the work before it replaces a file.
    bool isStopped() const { return m_stopped; }

public slots:
    // "Отмена": a wait for another copy ends at once; a save ends before it replaces the file.
    void stop();

signals:
    // True from start() until the change, `done` included, has ended.
    void runningChanged(bool running);
    // The work waits for another copy of the program.
    void waiting();
    // The work has ended; `done` runs next.
    void workEnded();

private:
    void finish();

    std::unique_ptr<QThread> m_thread;
    std::function<void()> m_done;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_saidWaiting{false};
    bool m_running = false;
};
