// Renders the program's windows to PNG files, one per window, for checking the layout by eye.
// Usage: ormeta-snapshot OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/textfile.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "info/partnerswindow.h"
#include "info/statisticswindow.h"
#include "severity/severitywindow.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatespanel.h"
#include "update/newversionwindow.h"
#include "update/versioncheck.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

// Builds the program's windows over a temporary folder with sample templates, fills the
// new-version window with a made-up notice, and then shows, grabs and hides one window after
// another. Each picture's path is printed as it is handled. The samples must be on disk before the
// windows are created, and the windows must be destroyed while the application and the folder
// still exist.
static void snap(QWidget *w, const QDir &dir, const QString &name)
{
    if (!w)
        return;
    // A widget gets its final layout when it is shown, and the pending events have to run before
    // the grab for the picture to match it.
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
    DesktopSetup::prepareApplication();
    QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots"));
    // Creates the output folder itself with any missing parents, since saving a picture does not
    // create folders.
    out.mkpath(QStringLiteral("."));
    // A program folder with a few own CEAP templates.
    QTemporaryDir folder;
    // Each template takes four lines: an empty one, the name, the classification and the list of
    // controls.
    TextFile::writeLines(folder.filePath(QStringLiteral("CEAPTmplts.ftm")),
                         {QString(), QStringLiteral("Мой пациент с ХВН"), QStringLiteral("C2,3,4a,S Ep As Pr:GSVa LII"),
                          QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel8@cbC4a Panel9@rbCS "
                                         "Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 "),
                          QString(), QStringLiteral("Посттромботическая болезнь"), QStringLiteral("C3,S Esi Ad Pr:FV,POPV LII"),
                          QStringLiteral("pnPrr@CheckBox122 SectionP Panel12 pnPrr@CheckBox123 SectionP Panel12 Panel8@cbC3 "
                                         "Panel9@rbCS Panel10@cbEsi Panel11@cbAd Panel15@RadioButton4 ")});
    AppWindows w = createWindows(folder.path());
    // the new-version window as a published version fills it
    w.newVersionWindow->fill(VersionCheck::parse({QStringLiteral("2.3"), QStringLiteral("01.03.2027"),
                                         QStringLiteral("https://ormeta.invalid/download/ormeta-2.3.zip"),
                                         QStringLiteral("https://ormeta.invalid/download/ormeta-2.3-setup.exe"),
                                         QStringLiteral("*"), QStringLiteral("Новое в версии 2.3:"), QString(),
                                         QStringLiteral("- исправления в окне шаблонов")}));
    snap(w.mainWindow, out, QStringLiteral("MainWindow-main"));
    snap(w.severityWindow, out, QStringLiteral("SeverityWindow-severity"));
    snap(w.partnersWindow, out, QStringLiteral("PartnersWindow-partners"));
    snap(w.aboutWindow, out, QStringLiteral("AboutWindow-about"));
    snap(w.helpWindow, out, QStringLiteral("HelpWindow-help"));
    snap(w.diagnosisWindow, out, QStringLiteral("DiagnosisWindow-diagnosis"));
    // the composer's other tabs, one picture each
    if (auto *tabs = w.diagnosisWindow ? w.diagnosisWindow->findChild<QTabWidget *>(QStringLiteral("tabs")) : nullptr) {
        // Starts at 1 because the picture above already shows the first tab.
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // The page's object name becomes part of the file name, so two pages with one name
            // would overwrite each other's picture.
            snap(w.diagnosisWindow, out, QStringLiteral("DiagnosisWindow-") + tabs->widget(i)->objectName());
        }
        tabs->setCurrentIndex(0);
    }
    snap(w.newVersionWindow, out, QStringLiteral("NewVersionWindow-new-version"));
    snap(w.partnerStrip, out, QStringLiteral("PartnerStrip-partner-strip"));
    snap(w.templatesPanel, out, QStringLiteral("TemplatesPanel-templates"));
    snap(w.statisticsWindow, out, QStringLiteral("StatisticsWindow-statistics"));
    snap(w.newTemplateDialog, out, QStringLiteral("NewTemplateDialog-create-template"));
    // Comes before the return, at which the folder is deleted and the application ends.
    destroyWindows(w);
    return 0;
}
