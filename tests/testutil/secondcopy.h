#pragma once
// Another running copy of the program on a folder: the helper ormeta-second-copy (see
// secondcopy_main.cpp for its commands and the lines it writes) as a process of its own, so that
// two copies meet as they do on a user's computer, on every system the tests run on.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

class SecondCopy
{
public:
    SecondCopy(const QString &folder, const QStringList &command,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProgram(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../testutil/" ORMETA_SECOND_COPY_NAME)));
        m_process.setArguments(QStringList{folder} + command);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~SecondCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    SecondCopy(const SecondCopy &) = delete;
    SecondCopy &operator=(const SecondCopy &) = delete;

    // Waits for a line beginning with `start` and returns it; empty when none came in `ms`.
    QString waitFor(const QString &start, int ms = 20000)
    {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            for (; m_next < m_lines.size(); ++m_next)
                if (m_lines.at(m_next).startsWith(start))
                    return m_lines.at(m_next++);
            if (deadline.hasExpired() || !readMore(deadline))
                return QString();
        }
    }
    // Whether the copy has written a line beginning with `start` by now, without waiting.
    bool hasSaid(const QString &start)
    {
        readMore(QDeadlineTimer(0));
        for (const QString &line : std::as_const(m_lines))
            if (line.startsWith(start))
                return true;
        return false;
    }
    // Lets a paused copy go on (a slow save finishes, a held lock is released).
    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten(5000);
    }
    // Waits for the end; the result word and the list it wrote, when it wrote them.
    bool finish(int ms = 20000)
    {
        if (!m_process.waitForFinished(ms))
            return false;
        readMore(QDeadlineTimer(0));
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QString result()
    {
        return lastLine(QStringLiteral("result ")).mid(7);
    }
    QStringList list()
    {
        const QString line = lastLine(QStringLiteral("list "));
        return line.size() > 5 ? line.mid(5).split(u'|') : QStringList();
    }
    QProcess &process() { return m_process; }

#ifdef ORMETA_SLOW_SHARE_NAME
    // Linux: the environment of a copy on a share whose locks all fail (ENOLCK) when `noLocks`,
    // and whose syncs to the disk take `syncMs` milliseconds more (testutil/slowshare.c).
    static QProcessEnvironment onSlowShare(bool noLocks, int syncMs = 0)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QDir(QCoreApplication::applicationDirPath())
                                                     .filePath(QStringLiteral("../testutil/" ORMETA_SLOW_SHARE_NAME)));
        // Under AddressSanitizer its runtime wants to be the first library loaded; the shim comes
        // before it here, which the runtime allows when told so.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
        env.insert(QStringLiteral("ORMETA_SLOW_SHARE_NO_LOCKS"), noLocks ? QStringLiteral("1") : QStringLiteral("0"));
        env.insert(QStringLiteral("ORMETA_SLOW_SHARE_SYNC_MS"), QString::number(syncMs));
        return env;
    }
#endif

private:
    bool readMore(const QDeadlineTimer &deadline)
    {
        if (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)));
        bool any = false;
        while (m_process.canReadLine()) {
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
            any = true;
        }
        return any || m_process.state() != QProcess::NotRunning;
    }
    QString lastLine(const QString &start) const
    {
        for (qsizetype i = m_lines.size() - 1; i >= 0; --i)
            if (m_lines.at(i).startsWith(start))
                return m_lines.at(i);
        return QString();
    }

    QProcess m_process;
    QStringList m_lines;
    qsizetype m_next = 0;
};
