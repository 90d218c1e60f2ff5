// Shows the program's windows on the real screen as the program opens them, one after another,
// and saves a picture of the whole screen with each (the window manager's frames included), for
// checking by eye how the windows stand on a screen. Prints a line per window: its outer
// rectangle, the screen's available area and whether it stands wholly on it.
// Usage: ormeta-screens OUTPUT_FOLDER [WINDOW...]   (under a window manager, e.g. Xvfb and openbox)
// WINDOW: main, severity, partners, about, help, composer, new-version, templates, strip,
// statistics, create-template, all (every window open at once); every one of them by default.

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "info/partnerstrip.h"
#include "templates/templatespanel.h"
#include "testutil/programwindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>

namespace {

// Lets the window system and the window manager do their work for `ms` milliseconds.
void settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

void shoot(const QDir &dir, const QString &name, const QList<QWidget *> &windows)
{
    settle(700);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    screen->grabWindow(0).save(path);
    QTextStream out(stdout);
    const QRect area = screen->availableGeometry();
    for (QWidget *w : windows) {
        const QRect frame = w->frameGeometry();
        out << name << ": " << w->objectName() << ' ' << describe(frame) << " (client " << describe(w->geometry())
            << ") on " << describe(area) << (area.contains(frame) ? " on the screen" : " NOT WHOLLY ON THE SCREEN")
            << Qt::endl;
    }
    out << path << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens"));
    out.mkpath(QStringLiteral("."));
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    if (wanted.isEmpty())
        wanted = {QStringLiteral("main"),     QStringLiteral("severity"),    QStringLiteral("partners"),
                  QStringLiteral("about"),    QStringLiteral("help"),        QStringLiteral("composer"),
                  QStringLiteral("new-version"), QStringLiteral("templates"), QStringLiteral("strip"),
                  QStringLiteral("statistics"), QStringLiteral("create-template"), QStringLiteral("all")};

    QTemporaryDir folder;
    AppWindows w = createWindows(folder.path());
    MainWindow *main = w.mainWindow;
    main->show();
    settle(500);

    // Opens a window the way the program does; the modal ones are shown without blocking, where
    // they stand the same. The names on the command line are those of the files, with hyphens.
    const auto open = [&](const QString &name) -> QWidget * {
        const QString window = name == QLatin1String("strip") ? QStringLiteral("partner strip")
                                                              : QString(name).replace(u'-', u' ');
        return openAsTheProgramDoes(w, window, [main] {
            emit main->partnerStripRequested();
            settle(1500); // out in full
            return true;
        });
    };
    const QStringList every = {QStringLiteral("templates"), QStringLiteral("strip"),    QStringLiteral("severity"),
                               QStringLiteral("composer"),  QStringLiteral("statistics"), QStringLiteral("partners"),
                               QStringLiteral("about"),     QStringLiteral("help"),     QStringLiteral("new-version"),
                               QStringLiteral("create-template")};
    for (const QString &name : std::as_const(wanted)) {
        if (name == QLatin1String("all")) {
            QList<QWidget *> shown{main};
            for (const QString &n : every)
                if (QWidget *window = open(n))
                    shown << window;
            shoot(out, name, shown);
            continue;
        }
        QWidget *window = open(name);
        if (!window)
            continue;
        shoot(out, name, {window});
        if (window != main && window != w.templatesPanel.ifBuilt() && window != w.partnerStrip.ifBuilt())
            window->hide();
        if (window == w.templatesPanel.ifBuilt())
            main->toggleTemplatesPanel();
    }
    destroyWindows(w);
    return 0;
}
