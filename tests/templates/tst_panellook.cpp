// Scratch: renders the templates panel and the composer's template box to PNG files for a
// pixel comparison before and after a change. Not part of the suite.
#include "common/fonts.h"
#include "common/textfile.h"
#include "diagnosis/diagnosiswindow.h"
#include "templates/templatespanel.h"

#include <QAbstractItemView>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class TestPanelLook : public QObject
{
    Q_OBJECT
private slots:
    void render();
};

// Builds n records of four lines each: an empty line, a name, a comment and a selection. Every
// third name, starting with i = 0, is the long one meant to wrap, so n = 12 gives long names at 0,
// 3, 6 and 9.
static QByteArray file(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString() << (i % 3 == 0 ? QStringLiteral("Шаблон с длинным названием номер %1 для переноса").arg(i) : QStringLiteral("Мой %1").arg(i))
          << QStringLiteral("C2,3,S Ep As Pr:GSVa,GSVb LII") << QStringLiteral("Panel8@cbC2 ");
    return TextFile::encode(l);
}

void TestPanelLook::render()
{
    Fonts::registerDesignFonts();
    // Give LOOK_OUT a different folder for each of the two runs, or the second run writes over the
    // pictures of the first.
    const QString out = qEnvironmentVariable("LOOK_OUT", QStringLiteral("/tmp/look/x"));
    QDir().mkpath(out);
    for (int n : {0, 2, 12}) {
        QTemporaryDir dir;
        QFile f(QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file(n));
        // QFile buffers what it writes, so the file is closed before the templates are read from
        // it by its path.
        f.close();
        TemplatesPanel panel(TemplatesPanel::readOwnTemplates(dir.path()), CeapLink{});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::qWait(50);
        panel.grab().save(QStringLiteral("%1/panel-%2.png").arg(out).arg(n));
        if (n > 0) {
            // choose the second own row and a preset by clicks at fixed points
            auto lists = panel.findChildren<QAbstractItemView *>();
            for (QAbstractItemView *v : lists) {
                // The same point is used in each list, whatever row lies there. A change of row
                // heights can therefore also change which row is chosen in the pictures.
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(50, 60));
            }
            QTest::qWait(50);
            panel.grab().save(QStringLiteral("%1/panel-%2-chosen.png").arg(out).arg(n));
            panel.resize(panel.width(), panel.height() + 37);
            QTest::qWait(50);
            panel.grab().save(QStringLiteral("%1/panel-%2-taller.png").arg(out).arg(n));
            for (QAbstractItemView *v : lists) {
                // The panel is still 37 pixels taller here. The lists take the focus in turn, so
                // the last one has it in the picture.
                v->setFocus(Qt::TabFocusReason);
                QTest::keyClick(v, Qt::Key_Down);
            }
            QTest::qWait(50);
            panel.grab().save(QStringLiteral("%1/panel-%2-keys.png").arg(out).arg(n));
        }
    }
    // the composer's first tab, with templates
    QTemporaryDir dir;
    // The names run against the file numbers: pnVD001.ftm holds "Шаблон 14" and pnVD014.ftm holds
    // "Шаблон 1", so the picture shows which of the two orders the list follows.
    for (int i = 1; i <= 14; ++i)
        TextFile::writeLines(QDir(dir.path()).filePath(QStringLiteral("pnVD%1.ftm").arg(i, 3, 10, QLatin1Char('0'))),
                             {QStringLiteral("Шаблон %1").arg(15 - i), QStringLiteral("cbVD0001")});
    DiagnosisWindow w([] { return QStringLiteral("Dxt: C E A P L-\r\nSin: C E A P L-"); }, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    w.grab().save(out + QStringLiteral("/composer.png"));
    // Lists on tabs that are not in front are not visible and get no click.
    for (QAbstractItemView *v : w.findChildren<QAbstractItemView *>())
        if (v->objectName().startsWith(QStringLiteral("templateList")) && v->isVisible())
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::qWait(50);
    w.grab().save(out + QStringLiteral("/composer-chosen.png"));
}

QTEST_MAIN(TestPanelLook)
#include "tst_panellook.moc"
