// Prints start-up, memory and click figures of the program.
// Usage: ormeta-bench FOLDER_OF_THE_START_PROGRAMS   (run with QT_QPA_PLATFORM=offscreen)

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapmodel.h"
#include "app/startup.h"
#include "app/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/textfile.h"
#include "diagnosis/diagnosismodel.h"
#include "diagnosis/diagnosistemplates.h"
#include "templates/ceaptemplates.h"
#include "templates/templatespanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QTextStream out(stdout);

struct Run {
    double ms;
    long maxRssKiB;
};

Run runProcess(const QString &path)
{
    const QByteArray exe = path.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(exe.constData(), exe.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss};
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times `op` `n` times (after a few warm-up runs); prints median and 99th percentile in microseconds.
void timeOp(const QString &name, int n, const std::function<void()> &op)
{
    for (int i = 0; i < 10; ++i)
        op();
    std::vector<double> us;
    us.reserve(n);
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        t.start();
        op();
        us.push_back(t.nsecsElapsed() / 1e3);
    }
    out << QStringLiteral("| %1 | %2 | %3 |").arg(name).arg(median(us), 0, 'f', 1).arg(percentile(us, 0.99), 0, 'f', 1)
        << Qt::endl;
}

const QString kFullString = QStringLiteral(
    "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 pnPro@CheckBox65 SectionP Panel12 "
    "pnPoo@CheckBox17 SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 "
    "Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel11@cbAd Panel15@RadioButton4 ");

} // namespace

int main(int argc, char *argv[])
{
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // start-up, alternating the program and the bare yardstick
    const int rounds = 11;
    std::vector<double> tOrmeta, tBare;
    std::vector<long> mOrmeta, mBare;
    for (int i = 0; i < rounds; ++i) {
        const Run a = runProcess(dir + QStringLiteral("/ormeta-bench-start"));
        const Run b = runProcess(dir + QStringLiteral("/ormeta-bench-bare"));
        tOrmeta.push_back(a.ms);
        mOrmeta.push_back(a.maxRssKiB);
        tBare.push_back(b.ms);
        mBare.push_back(b.maxRssKiB);
    }
    out << "## Start-up (" << rounds << " alternating runs, offscreen)" << Qt::endl << Qt::endl;
    out << "| program | median ms | peak RSS MiB |" << Qt::endl << "|---|---|---|" << Qt::endl;
    out << QStringLiteral("| Ormeta, every window created | %1 | %2 |")
               .arg(median(tOrmeta), 0, 'f', 1).arg(median(mOrmeta) / 1024.0, 0, 'f', 1) << Qt::endl;
    out << QStringLiteral("| bare Qt window | %1 | %2 |").arg(median(tBare), 0, 'f', 1).arg(median(mBare) / 1024.0, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("| ratio / difference | %1 × | +%2 MiB |")
               .arg(median(tOrmeta) / median(tBare), 0, 'f', 2)
               .arg((median(mOrmeta) - median(mBare)) / 1024.0, 0, 'f', 1) << Qt::endl << Qt::endl;

    QApplication app(argc, argv);
    DesktopSetup::prepareApplication();
    out << "## Operations (median and 99th percentile, microseconds)" << Qt::endl << Qt::endl;
    out << "| operation | median µs | p99 µs |" << Qt::endl << "|---|---|---|" << Qt::endl;
    {
        CeapModel m;
        timeOp(QStringLiteral("tick C2, logic only (string, rules, outlines, memo)"), 2000, [&] { m.click(Ceap::cbC2); });
        timeOp(QStringLiteral("tick a P item in automatic A mode, logic only"), 2000,
               [&] { m.click(Ceap::pItem(0, 3)); });
        m.applyTemplate(kFullString);
        m.switchLeg(CeapModel::Left);
        m.applyTemplate(kFullString);
        timeOp(QStringLiteral("leg switch with a full string, logic only"), 2000, [&] {
            m.switchLeg(m.currentLeg() == CeapModel::Left ? CeapModel::Right : CeapModel::Left);
        });
    }
    QTemporaryDir folder;
    AppWindows windows = createWindows(folder.path());
    windows.mainWindow->show();
    QCoreApplication::processEvents();
    if (auto *box = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("cbC2")))
        timeOp(QStringLiteral("tick C2 on the real window, to the updated memo"), 2000, [&] { box->click(); });
    if (auto *box = windows.mainWindow->findChild<QAbstractButton *>(QStringLiteral("cbPrGSVa")))
        timeOp(QStringLiteral("tick a P item on the real window (automatic A)"), 2000, [&] { box->click(); });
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
        TemplatesPanel panel(dir.path(), CeapLink{});
        panel.show();
        QCoreApplication::processEvents();
        timeOp(QStringLiteral("read a templates file of 256 templates into the panel"), 50, [&] { panel.loadOwnTemplates(); });
    }
    {
        // the composer's "Тромбофлебит" panel with every group in use
        const QString ceap = QStringLiteral("Dxt: C2 E A P L-01.01.2026\r\nSin: C E A P L-01.01.2026");
        Diagnosis::Composer composer([&ceap] { return ceap; });
        for (const char *name : {"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0108", "cbTP0111", "cbTP0116",
                                 "cbTP0118", "cbTP0300", "cbTP0709", "cbTP0801", "cbTP0803", "cbTP0808", "cbTP0809"})
            composer.click(QString::fromLatin1(name));
        composer.type(QStringLiteral("cbTP0120"), QStringLiteral("от 12.05.2026"));
        composer.type(QStringLiteral("cbTP0302"), QStringLiteral("на 4 см"));
        timeOp(QStringLiteral("composer: tick on a full panel, refresh and rebuild"), 2000,
               [&] { composer.click(QStringLiteral("cbTP0109")); });

        const Diagnosis::Panel *panel = composer.panel(QStringLiteral("pnTP"));
        const QStringList lines = DiagnosisTemplates::fileLines(*panel, QStringLiteral("Полный"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pnTP001.ftm"));
        TextFile::writeLines(path, lines);
        Diagnosis::Composer target([&ceap] { return ceap; });
        timeOp(QStringLiteral("composer: apply a template of a full panel (read, check, apply)"), 500, [&] {
            DiagnosisTemplates::applyFile(target, QStringLiteral("pnTP"), path);
        });
    }
    return 0;
}
