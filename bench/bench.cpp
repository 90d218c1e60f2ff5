// Prints start-up, memory and click figures of the program.
// Usage: ormeta-bench FOLDER_OF_THE_START_PROGRAMS [--start-only]   (run with QT_QPA_PLATFORM=offscreen,
// or xcb for the start-up figures under X11)

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapmodel.h"
#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/textfile.h"
#include "diagnosis/composer.h"
#include "diagnosis/diagnosistemplates.h"
#include "diagnosis/diagnosiswindow.h"
#include "templates/ceaptemplates.h"
#include "templates/templatespanel.h"
#include "update/newversionwindow.h"
#include "update/versioncheck.h"
#include "quit_when_idle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Every table row ends in Qt::endl, which flushes, so rows appear as they are measured and no
// finished row is left in this buffer when a child process is forked.
QTextStream out(stdout);

// What one finished child process cost. The wall time is taken by the parent; the other two
// figures come from the kernel's resource usage for that child.
struct Run {
    double ms;
    // Linux gives ru_maxrss in kibibytes, so the tables divide by 1024 to show MiB.
    long maxRssKiB;
    double cpuMs; // user and system time of the process
};

double cpuMs(const rusage &usage)
{
    // Seconds are scaled up and microseconds down to milliseconds. With 0 s 120,000 µs of user
    // time and 0 s 30,000 µs of system time, the result is 150 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The time runs from just before fork() until the child has ended and been reaped, so the program
// at `path` has to end by itself; there is no timeout.
Run runProcess(const QString &path)
{
    // Built before the fork, so the child has nothing to allocate and goes straight to execl().
    const QByteArray exe = path.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(exe.constData(), exe.constData(), static_cast<char *>(nullptr));
        // Reached only if execl() fails. _exit() skips the exit handlers and stdio buffers that
        // the child copied from the parent; 127 is the shell's usual code for a command that could
        // not be run.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4() returns the usage of this one child. RUSAGE_CHILDREN would add up the CPU time of
    // all children so far and report the largest peak among them.
    wait4(pid, &status, 0, &usage);
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss, cpuMs(usage)};
}

// Nearest-rank percentile, without interpolation. `v` is a copy, so the caller's samples keep
// their order. It must not be empty: the unsigned size() - 1 would wrap around.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    // Adding 0.5 rounds to the nearest index. For 31 values, 0.25 gives 7.5 + 0.5, index 8, and
    // 0.75 gives index 23. For 20 values, 0.99 gives 19.31, index 19, so the 99th percentile of so
    // few samples is simply the slowest one.
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// Sorts its own copy and takes the middle element, so a caller's round order survives. An even
// count yields the upper of the two middle values: index 10 of 20. At least one value is required.
template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The platform the start-up figures were taken on.
QString platformName()
{
    // Read from the environment because the start-up tables are printed before this process has a
    // QApplication to ask. The children inherit the same variable, so it describes them too.
    const QString name = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (name == QLatin1String("xcb"))
        return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? QStringLiteral("X11 under Xvfb, with a session bus")
                                                                     : QStringLiteral("X11 under Xvfb");
    if (name.startsWith(QLatin1String("offscreen:configfile=")))
        return QStringLiteral("offscreen, screen 1280 × 1024");
    // An unset variable also reads as an empty string and is reported as "default".
    return name.isEmpty() ? QStringLiteral("default") : name;
}

// Whole processes from fork to the main window's first paint and an idle event loop, the program
// and a bare Qt program showing one empty window of the same size run alternately.
void printStartUp(const QString &dir)
{
    // An odd count gives a true middle value, index 15 of the sorted 31.
    const int rounds = 31;
    // One program under test with its samples. Entry i of each vector belongs to round i, which
    // the round-by-round ratios below rely on.
    struct Program {
        QString label;
        QString file;
        std::vector<double> ms, cpu;
        std::vector<long> rss;
    };
    // The order matters: entry 0 is the one the others are compared with, and entry 2, the window
    // with text, is picked by index for the round-by-round ratios.
    std::vector<Program> programs{{QStringLiteral("Ormeta, as started"), QStringLiteral("ormeta-bench-start"), {}, {}, {}},
                                  {QStringLiteral("bare Qt window"), QStringLiteral("ormeta-bench-bare"), {}, {}, {}},
                                  {QStringLiteral("bare Qt window with one line of text"),
                                   QStringLiteral("ormeta-bench-bare-text"), {}, {}, {}}};
    for (int i = 0; i < rounds; ++i) {
        // Running all programs within each round, not one program 31 times in a row, spreads slow
        // changes in machine load or temperature over all of them.
        for (Program &p : programs) {
            const Run r = runProcess(dir + u'/' + p.file);
            p.ms.push_back(r.ms);
            p.cpu.push_back(r.cpuMs);
            p.rss.push_back(r.maxRssKiB);
        }
    }
    out << "## Start-up (" << rounds << " alternating runs, " << platformName() << ")" << Qt::endl << Qt::endl;
    out << "| program | median ms | CPU ms | peak RSS MiB |" << Qt::endl << "|---|---|---|---|" << Qt::endl;
    for (const Program &p : programs)
        out << QStringLiteral("| %1 | %2 | %3 | %4 |")
                   .arg(p.label)
                   .arg(median(p.ms), 0, 'f', 1)
                   .arg(median(p.cpu), 0, 'f', 1)
                   .arg(median(p.rss) / 1024.0, 0, 'f', 1)
            << Qt::endl;
    const Program &ormeta = programs[0];
    // Times are compared as a quotient of medians, memory as a difference. Medians of 300 ms and
    // 200 ms show as 1.50 ×, while 61,440 KiB against 40,960 KiB shows as +20.0 MiB.
    for (size_t i = 1; i < programs.size(); ++i)
        out << QStringLiteral("| Ormeta against the %1 | %2 × | %3 × | +%4 MiB |")
                   .arg(programs[i].label)
                   .arg(median(ormeta.ms) / median(programs[i].ms), 0, 'f', 2)
                   .arg(median(ormeta.cpu) / median(programs[i].cpu), 0, 'f', 2)
                   .arg((median(ormeta.rss) - median(programs[i].rss)) / 1024.0, 0, 'f', 1)
            << Qt::endl;
    // How much the ratio moves from round to round: each round's start of the program against the
    // start of the window with one line of text right after it.
    std::vector<double> ratios;
    // Dividing within a round largely cancels a load that slowed both starts, so the spread of
    // these quotients shows how steady the comparison is.
    for (int i = 0; i < rounds; ++i)
        ratios.push_back(ormeta.ms[size_t(i)] / programs[2].ms[size_t(i)]);
    out << Qt::endl
        << QStringLiteral("Round by round against the window with one line of text: median %1 ×, middle half %2 to %3 ×.")
               .arg(median(ratios), 0, 'f', 2)
               .arg(percentile(ratios, 0.25), 0, 'f', 2)
               .arg(percentile(ratios, 0.75), 0, 'f', 2)
        << Qt::endl;
    out << Qt::endl;
}

// Runs one step-by-step start program (see phase_clock.h) and adds its lines to `ms` and `faults`.
void runPhases(const QByteArray &exe, QStringList &order, QHash<QString, std::vector<double>> &ms,
               QHash<QString, std::vector<double>> &faults)
{
    int fds[2];
    // Without a pipe this run adds no samples. The table copes with that, since a step without
    // values is shown as a dash.
    if (pipe(fds) != 0)
        return;
    // CLOCK_MONOTONIC is common to all processes of the machine, so the child can subtract this
    // reading from its own. It is taken before fork() so that fork, exec and library loading are
    // counted.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Written as plain digits without an exponent. A double holds whole nanoseconds exactly up to
    // 2^53, about 104 days of clock time; beyond that the rounding is a few nanoseconds, far below
    // the printed precision.
    const QByteArray spawned = QByteArray::number(double(now.tv_sec) * 1e9 + double(now.tv_nsec), 'f', 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe's write end. The two original descriptors
        // are then superfluous and are closed so that the started program does not inherit them.
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // Set in the child after the fork, so the parent's own environment stays unchanged;
        // execl() hands it on to the program.
        setenv("ORMETA_BENCH_SPAWNED_NS", spawned.constData(), 1);
        execl(exe.constData(), exe.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    // Has to come before the read loop. As long as the parent holds a write end itself, read()
    // would not report end of file and the loop would hang after the child's exit.
    close(fds[1]);
    QByteArray output;
    char buffer[4096];
    // The output is drained before waitpid(): a child that filled the pipe would block in write
    // and not exit. The loop ends on 0 (all write ends closed) as well as on -1 (an error).
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<qsizetype>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    for (const QString &line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        // Keeps lines of the form name, milliseconds, page faults. "loading", "12.34" and "850"
        // separated by tabs give three parts; other text on standard output, such as a message
        // without tabs, is passed over.
        if (parts.size() != 3)
            continue;
        // QHash has no defined order, so the sequence in which steps first appear is kept
        // separately for the table rows.
        if (!order.contains(parts.at(0)))
            order << parts.at(0);
        ms[parts.at(0)].push_back(parts.at(1).toDouble());
        faults[parts.at(0)].push_back(parts.at(2).toDouble());
    }
}

// The start step by step, beside the bare Qt window's, and the first clicks on two deferred
// windows; medians of fresh processes, the two programs alternately.
void printStartPhases(const QString &dir)
{
    const int rounds = 21;
    const QByteArray ormeta = QFile::encodeName(dir + QStringLiteral("/ormeta-bench-phases"));
    const QByteArray bare = QFile::encodeName(dir + QStringLiteral("/ormeta-bench-bare-phases"));
    QStringList order, bareOrder;
    QHash<QString, std::vector<double>> ms, faults, bareMs, bareFaults;
    for (int i = 0; i < rounds; ++i) {
        runPhases(ormeta, order, ms, faults);
        runPhases(bare, bareOrder, bareMs, bareFaults);
    }
    // Guards median(), which needs at least one value. An absent step reaches it as an empty
    // vector, because QHash::value() returns a default-constructed one for an unknown key.
    const auto cell = [](const std::vector<double> &values, int decimals) {
        return values.empty() ? QStringLiteral("–") : QString::number(median(values), 'f', decimals);
    };
    out << "## Start-up step by step (median of " << rounds << " processes, " << platformName() << ")" << Qt::endl
        << Qt::endl;
    out << "| step | Ormeta ms | page faults | bare Qt window ms | page faults |" << Qt::endl
        << "|---|---|---|---|---|" << Qt::endl;
    // The rows follow the steps of the first program. A step that the bare program does not print
    // still gets its row, with dashes in the last two columns.
    for (const QString &step : order) {
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                   .arg(step, cell(ms.value(step), 1), cell(faults.value(step), 0), cell(bareMs.value(step), 1),
                        cell(bareFaults.value(step), 0))
            << Qt::endl;
    }
    out << Qt::endl;
}

// Times `op` `n` times (after a few warm-up runs); prints median and 99th percentile in microseconds.
void timeOp(const QString &name, int n, const std::function<void()> &op)
{
    // `op` runs n + 10 times in all, so it must tolerate repetition on whatever state it leaves
    // behind. These first runs fill caches and do one-time set-up outside the samples.
    for (int i = 0; i < 10; ++i)
        op();
    std::vector<double> us;
    // Space for all samples is taken beforehand, so the vector does not grow between measurements.
    us.reserve(n);
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        // Restarted for each run, so the storing of the previous sample is not counted.
        // nsecsElapsed() / 1e3 gives microseconds.
        t.start();
        op();
        us.push_back(t.nsecsElapsed() / 1e3);
    }
    out << QStringLiteral("| %1 | %2 | %3 |").arg(name).arg(median(us), 0, 'f', 1).arg(percentile(us, 0.99), 0, 'f', 1)
        << Qt::endl;
}

// Used in two ways: handed directly to CeapModel::applyTemplate(), and written as the last of the
// four lines that make up a template in the generated files.
const QString kFullString = QStringLiteral(
    "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 pnPro@CheckBox65 SectionP Panel12 "
    "pnPoo@CheckBox17 SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 "
    "Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel11@cbAd Panel15@RadioButton4 ");

// Takes the links the program opens, instead of a browser.
class OpenedLinks : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls the handler by name through the meta-object system, so this has to
    // stay a slot taking one QUrl, in a class with Q_OBJECT.
    void open(const QUrl &url) { last = url; }

public:
    QUrl last;
};

// A version file of a mebibyte, once mostly news in one line and once mostly links: read and
// parsed, put into the new-version window, the window shown and painted as before each output
// command, and a click on a link.
void benchVersionFile()
{
    struct Shape {
        QString name;
        QStringList lines;
    };
    const qsizetype size = 1024 * 1024;
    QStringList news{QStringLiteral("2.3"), QStringLiteral("01.03.2027"),
                     QStringLiteral("https://example.org/Ormeta-2.3.zip"), QStringLiteral("*")};
    // The 60 bytes left out make room for the four short lines before: 48 characters, plus line
    // ends.
    news << QString(size - 60, QChar(0x043D)); // "н", one byte in the file
    QStringList links{QStringLiteral("2.3"), QStringLiteral("01.03.2027")};
    // Starts at 20 for the two short lines already present. Each link has 33 characters and counts
    // as 35 bytes with its line end, so the loop stops after 29,958 links.
    for (qsizetype bytes = 20; bytes < size - 40;) {
        // The list's current size serves as the number, so the links are all different, starting
        // at 000002. Padding to six digits keeps them equally long.
        links << QStringLiteral("https://example.org/mirror/%1").arg(links.size(), 6, 10, QLatin1Char('0'));
        bytes += links.last().size() + 2;
    }
    links << QStringLiteral("*") << QStringLiteral("Новое");

    out << Qt::endl << "## A version file of a mebibyte (median and 99th percentile, microseconds)" << Qt::endl
        << Qt::endl << "| operation | median µs | p99 µs |" << Qt::endl << "|---|---|---|" << Qt::endl;
    OpenedLinks opened;
    // While this is set, https links go to `opened` and no browser starts. Qt keeps the bare
    // pointer, so the handler must be removed before `opened` goes out of scope at the end of the
    // function.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    // Subtracting 4 leaves out the two lines before the links and the two after them.
    for (const Shape &shape : {Shape{QStringLiteral("news in one line"), news},
                               Shape{QStringLiteral("%1 links").arg(links.size() - 4), links}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(VersionCheck::LocalFileName);
        TextFile::writeLines(path, shape.lines);
        const QString label = QStringLiteral("%1 KiB, %2: ").arg(QFileInfo(path).size() / 1024).arg(shape.name);
        // Filled by the first timed operation and read by the next one, so these two must stay in
        // this order.
        VersionCheck::Notice notice;
        timeOp(label + QStringLiteral("read and parse, logic only"), 20, [&] {
            QStringList lines;
            TextFile::readLines(path, lines);
            notice = VersionCheck::parse(lines);
        });
        NewVersionWindow window;
        timeOp(label + QStringLiteral("fill the new-version window"), 20, [&] { window.fill(notice); });
        // repaint() draws at once instead of queueing a paint, processEvents() handles what
        // showing the window has queued, and hiding it makes the next run's show() a real one
        // again.
        timeOp(label + QStringLiteral("show and paint the filled window"), 20, [&] {
            window.show();
            window.repaint();
            QCoreApplication::processEvents();
            window.hide();
        });
        // The timed runs above leave the window hidden. It is shown once more, and its events
        // handled, so that the label has its final size when the click position is computed from
        // its height.
        window.show();
        QCoreApplication::processEvents();
        QLabel *link = window.linkLabels().first();
        // Two pixels from the left edge at half height aims at the beginning of the text; the
        // middle of a wide label could be empty space.
        timeOp(label + QStringLiteral("click a link"), 20,
               [&] { QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2)); });
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// A composer template whose free text has 2,000 lines (22 KB), added to an emptied tab: in the
// logic, and on the real window by a double click up to the updated text.
void benchLongMemoTemplate()
{
    const QString ceap = QStringLiteral("Dxt: C2 E A P L-01.01.2026\r\nSin: C E A P L-01.01.2026");
    QStringList memo;
    for (int i = 0; i < 2000; ++i)
        memo << QStringLiteral("Жалобы %1: тяжесть в ногах").arg(i, 4, 10, QLatin1Char('0'));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pnVD001.ftm"));
    // The 2,000 lines are joined by the character U+040A into one line of the file, so the whole
    // template takes four lines.
    TextFile::writeLines(path, {QStringLiteral("Длинный"), QStringLiteral("cbVD0001"), QStringLiteral("cbVD0201"),
                                QStringLiteral("$cbVD0101-") + memo.join(QChar(0x040A))});
    // The samples are in milliseconds but the table is in microseconds, hence the factor: 1.5 ms
    // is printed as 1500.0.
    const auto report = [](const QString &name, std::vector<double> ms) {
        out << QStringLiteral("| %1 | %2 | %3 |").arg(name).arg(median(ms) * 1e3, 0, 'f', 1)
                   .arg(percentile(ms, 0.99) * 1e3, 0, 'f', 1)
            << Qt::endl;
    };
    const QString label = QStringLiteral("composer: apply a template with 2,000 lines of free text (%1 KB)")
                              .arg(QFileInfo(path).size() / 1000);
    std::vector<double> logic, window;
    Diagnosis::Composer target(ceap);
    QElapsedTimer t;
    for (int i = 0; i < 30; ++i) {
        // Emptying the tab happens before the timer starts, so each sample covers applying the
        // file to an empty tab and nothing else.
        target.clearPanel(QStringLiteral("pnVD"));
        t.start();
        DiagnosisTemplates::applyFile(target, QStringLiteral("pnVD"), path);
        logic.push_back(t.nsecsElapsed() / 1e6);
    }
    report(label + QStringLiteral(", logic only"), logic);
    DiagnosisWindow w(ceap, dir.path());
    w.show();
    QCoreApplication::processEvents();
    // Found by object name; the result is null if there is no such list. The loop then does not
    // run and `window` stays empty.
    auto *list = w.findChild<QListView *>(QStringLiteral("templateList.VD"));
    for (int i = 0; list && list->model()->rowCount() > 0 && i < 30; ++i) {
        w.composer().clearPanel(QStringLiteral("pnVD"));
        // Selecting the row and handling the events left by the clearing come before the timer
        // starts, so the sample holds the double click and its consequences alone.
        list->setCurrentIndex(list->model()->index(0, 0));
        QCoreApplication::processEvents();
        t.start();
        // Item views receive mouse events on their viewport, and visualRect() is in viewport
        // coordinates, so both belong together here.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QCoreApplication::processEvents();
        window.push_back(t.nsecsElapsed() / 1e6);
    }
    // median() and percentile() cannot take an empty vector, so the row is left out when nothing
    // was measured.
    if (!window.empty())
        report(label + QStringLiteral(", a double click on the real window, to the updated text"), window);
}

// The program's start in `folder`, as ormeta-bench-start makes it in an empty one: the main
// window shown; the process ends once it has painted.
int startIn(int argc, char *argv[], const QString &folder)
{
    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    AppWindows windows = createWindows(folder);
    // Must be installed after the window exists and before show(), or the first paint could be
    // missed. After that paint it ends the process with _exit(), so exec() does not return on that
    // path and the windows are not torn down.
    QuitWhenIdle quit(windows.mainWindow);
    windows.mainWindow->show();
    return app.exec();
}

// This program run as the program's start in `folder`.
Run runStartIn(const QString &folder)
{
    // applicationFilePath() needs an existing application object, so this may be called only after
    // main() has created its QApplication.
    const QByteArray exe = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray where = folder.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // Executing the binary again gives a start from scratch, with program loading included.
        // The two arguments are what main() tests for first, so the child goes to startIn() and
        // does not run the benchmarks.
        execl(exe.constData(), exe.constData(), "--start-in", where.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss, cpuMs(usage)};
}

// A templates file of `megabytes` MB in the program's folder, in two shapes: one template whose
// comment is a single line of that size among 254 ordinary ones, and ordinary templates only (32,000
// for 10 MB). Times the program's start with it as a process of its own (every window created, the
// main window shown and painted), then within this process the creation of every window again,
// the first showing of the templates panel at once (waiting for the file's reading in the
// background) and again a second later, a click on a row of the own list up to its repaint,
// the panel's clicks that change the file ("Создать" before its dialog opens, OK in the dialog,
// "Удалить" after its confirmation, each to the list shown again) and creating and deleting a
// template in the file (logic only: checking the file, rewriting it).
void benchBigTemplatesFile(int megabytes)
{
    // Decimal megabytes, matching the division by 1e6 in the labels.
    const qsizetype kFileBytes = megabytes * qsizetype(1000 * 1000);
    // A template is four lines: an empty one, the name, the comment and the string. The template
    // counts below divide the number of lines by 4 and depend on this.
    const auto ordinary = [](int i) {
        return QStringList{QString(), QStringLiteral("Шаблон %1").arg(i), QStringLiteral("C2,3,S Ep As Pr:GSVa,GSVb LII"),
                           kFullString};
    };
    struct Shape {
        QString label;
        QStringList lines;
    };
    // Shape 0 keeps an empty line list, which below means "write no file" and serves as the
    // baseline.
    QList<Shape> shapes(3);
    shapes[0].label = QStringLiteral("no templates file");
    shapes[1].label = QStringLiteral("one comment of %1 MB").arg(megabytes);
    for (int i = 0; i < 254; ++i)
        shapes[1].lines << ordinary(i);
    // "C2 " is three bytes, so 10 MB means 3,333,333 repetitions, 9,999,999 bytes in one line. The
    // other 254 templates come on top of that.
    shapes[1].lines << QString() << QStringLiteral("Длинный комментарий") << QStringLiteral("C2 ").repeated(kFileBytes / 3)
                    << kFullString;
    shapes[2].label = QStringLiteral("many templates");
    // The encoded size is measured anew after each batch of 1,000 templates, and the loop ends
    // once it is within 100,000 bytes of the target or past it. Names run on across batches: i =
    // 3, k = 7 gives number 3007.
    for (int i = 0; TextFile::encode(shapes[2].lines).size() < kFileBytes - 100000; ++i) {
        for (int k = 0; k < 1000; ++k)
            shapes[2].lines << ordinary(i * 1000 + k);
    }
    const auto ms = [](QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; };
    // With a handful of samples the maximum is more telling than a 99th percentile. `v` must not
    // be empty, since the end iterator would be dereferenced.
    const auto row = [](const QString &name, std::vector<double> v) {
        out << QStringLiteral("| %1 | %2 | %3 |").arg(name).arg(median(v), 0, 'f', 1).arg(*std::max_element(v.begin(), v.end()), 0, 'f', 1)
            << Qt::endl;
    };
    // QTemporaryDir cannot be copied, so the list holds pointers. The folders are needed by both
    // tables and are deleted, with their contents, at the end of the function.
    QList<QTemporaryDir *> folders;
    out << Qt::endl << "## A templates file of " << megabytes << " MB" << Qt::endl << Qt::endl;
    out << "| program start, whole process (7 runs, one shape after the other) | median ms | peak RSS MiB |" << Qt::endl
        << "|---|---|---|" << Qt::endl;
    for (const Shape &shape : shapes) {
        folders << new QTemporaryDir;
        if (!shape.lines.isEmpty())
            TextFile::writeLines(folders.last()->filePath(CeapTemplates::fileName()), shape.lines);
    }
    std::vector<std::vector<double>> times(shapes.size());
    std::vector<std::vector<long>> peaks(shapes.size());
    for (int round = 0; round < 7; ++round) {
        // The shapes take turns within a round, for the same reason as the programs in
        // printStartUp().
        for (qsizetype n = 0; n < shapes.size(); ++n) {
            const Run r = runStartIn(folders.at(n)->path());
            times[n].push_back(r.ms);
            peaks[n].push_back(r.maxRssKiB);
        }
    }
    for (qsizetype n = 0; n < shapes.size(); ++n)
        out << QStringLiteral("| %1 | %2 | %3 |").arg(shapes.at(n).label).arg(median(times[n]), 0, 'f', 1)
                   .arg(median(peaks[n]) / 1024.0, 0, 'f', 1) << Qt::endl;
    out << Qt::endl << "| operation (5 rounds, within this process) | median ms | max ms |" << Qt::endl
        << "|---|---|---|" << Qt::endl;
    for (qsizetype n = 0; n < shapes.size(); ++n) {
        const Shape &shape = shapes.at(n);
        QTemporaryDir &dir = *folders.at(n);
        const QString size = QStringLiteral("%1 MB, %2 templates")
                                 .arg(QFileInfo(dir.filePath(CeapTemplates::fileName())).size() / 1e6, 0, 'f', 1)
                                 .arg(shape.lines.size() / 4);
        std::vector<double> start, showAtOnce, show, click, change, createClick, okClick, deleteClick;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer t;
            t.start();
            AppWindows windows = createWindows(dir.path());
            windows.mainWindow->show();
            QCoreApplication::processEvents();
            start.push_back(ms(t));
            // No pause after the start: if the templates are still being read in the background,
            // the wait for them is part of this figure.
            t.start();
            windows.templatesPanel->show();
            QCoreApplication::processEvents();
            showAtOnce.push_back(ms(t));
            windows.templatesPanel->hide();
            // qWait() keeps handling events during the second, so background reading can finish
            // and deliver its result before the panel is shown again. The pause itself is not
            // timed.
            QTest::qWait(1000);
            t.start();
            windows.templatesPanel->show();
            QCoreApplication::processEvents();
            show.push_back(ms(t));
            auto *grid = windows.templatesPanel->findChild<QListView *>(QStringLiteral("ownList"));
            // At most four rows per round, so up to 20 samples in five rounds. The checks cover a
            // missing list and one with fewer rows.
            for (int r = 0; grid && r < 4 && r < grid->model()->rowCount(); ++r) {
                t.start();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, 0)).center());
                // Forces the drawing into the sample instead of leaving it queued for a later
                // event loop pass.
                grid->viewport()->repaint();
                click.push_back(ms(t));
            }
            // An unchecked cast: it relies on createWindows() having put a TemplatesPanel behind
            // this pointer.
            auto *panel = static_cast<TemplatesPanel *>(windows.templatesPanel.get());
            if (!shape.lines.isEmpty()) {
                t.start();
                panel->refreshOwnTemplates();
                createClick.push_back(ms(t));
            }
            if (!shape.lines.isEmpty() && panel->templates().canCreate()) {
                t.start();
                // Called directly, in place of the dialog's OK, because a modal dialog would stop
                // the benchmark.
                panel->addTemplate(CeapTemplate{QString(), QStringLiteral("Новый"), QStringLiteral("C2"), kFullString},
                                   panel);
                // saved in the background
                if (!QTest::qWaitFor([panel] { return !panel->isChanging(); }, 120000))
                    qFatal("the template was not saved within two minutes");
                QCoreApplication::processEvents();
                okClick.push_back(ms(t));
                t.start();
                // The new template is taken to be the last one, so with 256 entries index 255 is
                // chosen. Deleting it brings the file back to its earlier number of templates for
                // the next round.
                panel->templates().chooseOwn(static_cast<int>(panel->templates().own().size()) - 1);
                panel->templates().deleteChosen();
                panel->showOwnTemplates();
                QCoreApplication::processEvents();
                deleteClick.push_back(ms(t));
            }
            destroyWindows(windows);
            if (shape.lines.isEmpty())
                continue;
            // A separate object on the same folder, used after the windows are gone. Loading is
            // outside the timer, so the sample covers creating and deleting.
            CeapTemplates logic(dir.path());
            logic.load();
            t.start();
            logic.create(CeapTemplate{QString(), QStringLiteral("Новый"), QStringLiteral("C2"), kFullString});
            logic.chooseOwn(static_cast<int>(logic.own().size()) - 1);
            logic.deleteChosen();
            change.push_back(ms(t));
        }
        // Without a file the vectors for creating, deleting and changing stay empty, and row()
        // cannot take those, so just the start is reported.
        if (shape.lines.isEmpty()) {
            row(QStringLiteral("every window created, main window painted (%1)").arg(shape.label), start);
            continue;
        }
        row(QStringLiteral("every window created, main window painted (%1: %2)").arg(shape.label, size), start);
        row(QStringLiteral("templates panel first shown at once after the start, waiting for the reading (%1)")
                .arg(shape.label), showAtOnce);
        row(QStringLiteral("templates panel shown again a second later (%1)").arg(shape.label), show);
        row(QStringLiteral("click on an own template, to the repaint (%1)").arg(shape.label), click);
        row(QStringLiteral("click on \"Создать\", the file checked (%1)").arg(shape.label), createClick);
        // Empty when canCreate() refused in every round. `deleteClick` is filled in the same
        // branch as `okClick`, so one check covers both rows.
        if (!okClick.empty()) {
            row(QStringLiteral("OK in the create dialog, to the list shown (%1)").arg(shape.label), okClick);
            row(QStringLiteral("\"Удалить\" after its confirmation, to the list shown (%1)").arg(shape.label), deleteClick);
        }
        row(QStringLiteral("create and delete a template in the file, logic only (%1)").arg(shape.label), change);
    }
    qDeleteAll(folders);
}

} // namespace

int main(int argc, char *argv[])
{
    // Tested before anything else, because this process may be the child started by runStartIn().
    // startIn() creates its own QApplication, and a process may have just one at a time.
    if (argc > 2 && QByteArray(argv[1]) == "--start-in")
        return startIn(argc, argv, QString::fromLocal8Bit(argv[2]));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Both start-up tables come before this process creates its QApplication, so their children
    // are forked from a process without a GUI connection. They launch separate programs and need
    // no application object here.
    printStartUp(dir);
    printStartPhases(dir);
    if (argc > 2 && qstrcmp(argv[2], "--start-only") == 0)
        return 0;

    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    out << "## Operations (median and 99th percentile, microseconds)" << Qt::endl << Qt::endl;
    out << "| operation | median µs | p99 µs |" << Qt::endl << "|---|---|---|" << Qt::endl;
    {
        CeapModel m;
        timeOp(QStringLiteral("tick C2, logic only (string, rules, outlines, memo)"), 2000, [&] { m.click(Ceap::cbC2); });
        timeOp(QStringLiteral("tick a P item in automatic A mode, logic only"), 2000,
               [&] { m.click(Ceap::pItem(0, 3)); });
        // Applied both before and after the switch to Left, so that the leg switches timed below
        // work on filled strings.
        m.applyTemplate(kFullString);
        m.switchLeg(CeapModel::Left);
        m.applyTemplate(kFullString);
        timeOp(QStringLiteral("leg switch with a full string, logic only"), 2000, [&] {
            // Goes to the other leg each time, so each run is a real switch.
            m.switchLeg(m.currentLeg() == CeapModel::Left ? CeapModel::Right : CeapModel::Left);
        });
    }
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path());
    windows.mainWindow->show();
    QCoreApplication::processEvents();
    // click() triggers the button directly, without a mouse event or a wait for painting. If no
    // button has this name, the row is left out.
    if (auto *box = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("cbC2")))
        timeOp(QStringLiteral("tick C2 on the real window, to the updated memo"), 2000, [&] { box->click(); });
    if (auto *box = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("cbPrGSVa")))
        timeOp(QStringLiteral("tick a P item on the real window (automatic A)"), 2000, [&] { box->click(); });
    // Done before the next block creates a panel of its own, and while the QApplication still
    // exists, which widgets need.
    destroyWindows(windows);

    {
        // a templates file of 256 own templates, read into the logic and into the real panel
        QTemporaryDir dir;
        QStringList lines;
        for (int i = 0; i < CeapTemplates::MaxOwnTemplates; ++i)
            lines << QString() << QStringLiteral("Шаблон %1").arg(i) << QStringLiteral("C2,3,S Ep As Pr:GSVa,GSVb")
                  << kFullString;
        TextFile::writeLines(dir.filePath(CeapTemplates::fileName()), lines);
        CeapTemplates logic(dir.path());
        timeOp(QStringLiteral("read a templates file of 256 templates, logic only"), 200, [&] { logic.load(); });
        TemplatesPanel panel(TemplatesPanel::readOwnTemplates(dir.path()), CeapLink{});
        panel.show();
        QCoreApplication::processEvents();
        timeOp(QStringLiteral("read a templates file of 256 templates into the panel"), 50, [&] { panel.loadOwnTemplates(); });
    }
    {
        // the composer's "Тромбофлебит" panel with every group in use
        const QString ceap = QStringLiteral("Dxt: C2 E A P L-01.01.2026\r\nSin: C E A P L-01.01.2026");
        Diagnosis::Composer composer(ceap);
        for (const char *name : {"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0108", "cbTP0111", "cbTP0116",
                                 "cbTP0118", "cbTP0300", "cbTP0709", "cbTP0801", "cbTP0803", "cbTP0808", "cbTP0809"})
            composer.click(QString::fromLatin1(name));
        composer.type(QStringLiteral("cbTP0120"), QStringLiteral("от 12.05.2026"));
        composer.type(QStringLiteral("cbTP0302"), QStringLiteral("на 4 см"));
        timeOp(QStringLiteral("composer: tick on a full panel, refresh and rebuild"), 2000,
               [&] { composer.click(QStringLiteral("cbTP0109")); });

        // The template file is generated from the panel just filled in, so it changes along with
        // the clicks and texts above. The pointer is dereferenced unchecked: "pnTP" has to name an
        // existing panel.
        const Diagnosis::Panel *panel = composer.panel(QStringLiteral("pnTP"));
        const QStringList lines = DiagnosisTemplates::fileLines(*panel, QStringLiteral("Полный"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pnTP001.ftm"));
        TextFile::writeLines(path, lines);
        // A second composer, so the first one's contents play no part. It is not emptied between
        // runs: from the second run on, the file is applied to a panel that already holds the
        // result.
        Diagnosis::Composer target(ceap);
        timeOp(QStringLiteral("composer: apply a template of a full panel (read, check, apply)"), 500, [&] {
            DiagnosisTemplates::applyFile(target, QStringLiteral("pnTP"), path);
        });
    }
    benchLongMemoTemplate();
    benchVersionFile();
    benchBigTemplatesFile(10);
    benchBigTemplatesFile(50);
    return 0;
}

#include "bench.moc"
