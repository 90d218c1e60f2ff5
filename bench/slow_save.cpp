// The program's own slow save, as a user meets it: how soon "Сохранение…" shows, and how long the
// windows go without an answer meanwhile (the longest gap between ticks of a 10 ms timer of the
// window's thread), for a CEAP template and a composer template. Meant to run with every sync to
// the disk made slow, e.g. on Linux through the test build's slow share (scripts/slow-save-figures.sh):
//   LD_PRELOAD=.../ormeta-slow-share.so ORMETA_SLOW_SHARE_SYNC_MS=2000 ormeta-bench-slow-save
// Figures printed, nothing asserted.

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "diagnosis/diagnosiswindow.h"
#include "templates/templatespanel.h"

#include "common/textfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

struct Figures {
    qint64 toBox = -1;    // ms from the start of the change to the box on the screen; -1: never shown
    qint64 longestGap = 0; // ms between two ticks of the window's thread
    qint64 total = 0;     // ms to the end of the change
};

// Starts the change with `start` and watches the window's thread until `running` says it has ended.
Figures watch(const std::function<void()> &start, const std::function<bool()> &running)
{
    Figures f;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const qint64 now = clock.elapsed();
        f.longestGap = std::max(f.longestGap, now - lastTick);
        lastTick = now;
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (f.toBox < 0 && box && box->isVisible())
            f.toBox = now;
    });
    clock.start();
    ticker.start();
    start();
    // the start itself, when it holds the window's thread, counts as a gap
    f.longestGap = std::max(f.longestGap, clock.elapsed() - lastTick);
    lastTick = clock.elapsed();
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!running())
            loop.quit();
    });
    check.start();
    if (running())
        loop.exec();
    f.total = clock.elapsed();
    return f;
}

void print(const QString &what, const Figures &f)
{
    QTextStream(stdout) << what << ": box after "
                        << (f.toBox < 0 ? QStringLiteral("(never shown)") : QString::number(f.toBox) + QStringLiteral(" ms"))
                        << ", longest gap of the window's thread " << f.longestGap << " ms, change ended after "
                        << f.total << " ms" << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path());
    windows.mainWindow->show();
    TemplatesPanel *panel = windows.templatesPanel;
    panel->show();
    QTextStream(stdout) << "sync to the disk: +" << qEnvironmentVariable("ORMETA_SLOW_SHARE_SYNC_MS", QStringLiteral("0"))
                        << " ms" << Qt::endl;

    // A change has ended when the file holds it and no box is up (told from outside, so that the
    // same figures can be taken of a program that saves on the window's thread).
    const QDir dir(folder.path());
    const auto saved = [&dir](const QString &file, const QString &name) {
        QStringList lines;
        return TextFile::readLines(dir.filePath(file), lines) && lines.contains(name)
               && !QApplication::activeModalWidget();
    };
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Медленный %1").arg(i);
        print(QStringLiteral("CEAP template created"),
              watch([panel, name] { panel->addTemplate({QString(), name, QStringLiteral("C2"), QStringLiteral("Panel8@cbC2 ")},
                                                       panel); },
                    [&saved, name] { return !saved(QStringLiteral("CEAPTmplts.ftm"), name); }));
    }

    DiagnosisWindow *composer = windows.diagnosisWindow;
    composer->show();
    auto *create = composer->findChild<QAbstractButton *>(QStringLiteral("createTemplateButton.VD"));
    for (int i = 0; create && i < 3; ++i) {
        // the name box is answered the moment it is up; the figures start with its OK
        print(QStringLiteral("composer template saved"), watch(
                                                             [create, i] {
                                                                 QTimer::singleShot(0, create, [i] {
                                                                     if (auto *d = qobject_cast<QInputDialog *>(
                                                                             QApplication::activeModalWidget())) {
                                                                         d->setTextValue(QStringLiteral("Медленный %1").arg(i));
                                                                         d->accept();
                                                                     }
                                                                 });
                                                                 create->click();
                                                             },
                                                             [&saved, i] {
                                                                 return !saved(QStringLiteral("pnVD%1.ftm").arg(i + 1, 3, 10, QLatin1Char('0')),
                                                                               QStringLiteral("Медленный %1").arg(i));
                                                             }));
    }
    destroyWindows(windows);
    return 0;
}
