// Renders the program's windows to PNG files, one per window, for checking the layout by eye.
// Usage: ormeta-snapshot OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include "app/startup.h"
#include "app/tform2.h"
#include "common/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

static void snap(QWidget *w, const QDir &dir, const QString &name)
{
    if (!w)
        return;
    w->show();
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    w->grab().save(path);
    QTextStream(stdout) << path << Qt::endl;
    w->hide();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::registerDesignFonts();
    QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots"));
    out.mkpath(QStringLiteral("."));
    QTemporaryDir folder; // an empty program folder: no templates, no version file
    AppWindows w = createWindows(folder.path());
    snap(w.form2, out, QStringLiteral("TForm2-main"));
    snap(w.form1, out, QStringLiteral("TForm1-severity"));
    snap(w.form3, out, QStringLiteral("TForm3-partners"));
    snap(w.form4, out, QStringLiteral("TForm4-about"));
    snap(w.form5, out, QStringLiteral("TForm5-help"));
    snap(w.form6, out, QStringLiteral("TForm6-diagnosis"));
    snap(w.form7, out, QStringLiteral("TForm7-new-version"));
    snap(w.form9, out, QStringLiteral("TForm9-partner-strip"));
    snap(w.form10, out, QStringLiteral("TForm10-templates"));
    snap(w.form12, out, QStringLiteral("TForm12-statistics"));
    snap(w.form13, out, QStringLiteral("TForm13-create-template"));
    destroyWindows(w);
    return 0;
}
