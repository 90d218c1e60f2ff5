#include "startup.h"

#include "ceap/ceapmodel.h"
#include "app/mainwindow.h"
#include "common/scaling.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/banners.h"
#include "info/partnerstripdriver.h"
#include "info/statisticswindow.h"
#include "info/partnerswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "scoring/severitywindow.h"
#include "templates/templatespanel.h"
#include "templates/newtemplatedialog.h"
#include "update/newversionwindow.h"
#include "update/updatenotice.h"

#include <QObject>

namespace {

// Shows a window that does not block the others, or brings it to the front.
void showFront(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

AppWindows createWindows(const QString &folder)
{
    AppWindows w;
    auto *mainWindow = new MainWindow([](QWidget *main) { installBanners(main); });
    w.mainWindow = mainWindow;
    const auto ceapText = [mainWindow] { return mainWindow->ceapText(); };

    auto *severityWindow = new SeverityWindow(ceapText);
    w.severityWindow = severityWindow;
    auto *partnersWindow = new PartnersWindow;
    w.partnersWindow = partnersWindow;
    auto *aboutWindow = new AboutWindow;
    w.aboutWindow = aboutWindow;
    auto *helpWindow = new HelpWindow;
    w.helpWindow = helpWindow;

    auto *diagnosisWindow = new DiagnosisWindow(ceapText, folder);
    w.diagnosisWindow = diagnosisWindow;

    auto *newVersionWindow = new NewVersionWindow;
    w.newVersionWindow = newVersionWindow;
    auto *partnerStrip = new PartnerStrip(mainWindow);
    w.partnerStrip = partnerStrip;

    CeapModel *ceap = mainWindow->model();
    CeapLink link{[ceap](const QString &selection) { ceap->applyTemplate(selection); },
                  [ceap] { return ceap->currentSelection(); },
                  [ceap] { return ceap->currentCodeWithoutDate(); }};
    auto *templatesPanel = new TemplatesPanel(folder, std::move(link));
    w.templatesPanel = templatesPanel;

    auto *statisticsWindow = new StatisticsWindow;
    w.statisticsWindow = statisticsWindow;

    auto *newTemplateDialog = new NewTemplateDialog(templatesPanel);
    templatesPanel->setCreateDialog(newTemplateDialog);
    w.newTemplateDialog = newTemplateDialog;

    // The version check belongs to the main window and ends with it.
    auto *notice = new UpdateNotice(folder, newVersionWindow, mainWindow);
    mainWindow->setNewVersionGate([notice] { notice->showIfNewVersion(); });

    // The partner strip slides out beside the main window; its timers belong to the main window.
    auto *strip = new PartnerStripDriver(mainWindow, partnerStrip, mainWindow->docking(), mainWindow);
    QObject::connect(mainWindow, &MainWindow::partnerStripRequested, strip, &PartnerStripDriver::startSlideOut);
    mainWindow->setSideWindows(partnerStrip, templatesPanel);

    QObject::connect(mainWindow, &MainWindow::helpRequested, helpWindow, [helpWindow] { helpWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::aboutRequested, aboutWindow, [aboutWindow] { aboutWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::partnersRequested, partnersWindow, [partnersWindow] { partnersWindow->exec(); });
    QObject::connect(partnerStrip, &PartnerStrip::partnersRequested, partnersWindow, [partnersWindow] { partnersWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::severityRequested, severityWindow, [severityWindow] { showFront(severityWindow); });
    QObject::connect(mainWindow, &MainWindow::diagnosisRequested, diagnosisWindow, [diagnosisWindow] {
        // without blocking the main window, centred, in its normal state
        diagnosisWindow->showNormal();
        Scaling::centreOnScreen(diagnosisWindow);
        diagnosisWindow->raise();
        diagnosisWindow->activateWindow();
    });
    QObject::connect(mainWindow, &MainWindow::statisticsRequested, statisticsWindow,
                     [statisticsWindow] { statisticsWindow->showStatistics(); });
    return w;
}

void destroyWindows(AppWindows &w)
{
    // the side windows first: the main window keeps no owning pointers to them
    for (QWidget *window : {w.newTemplateDialog, w.templatesPanel, w.severityWindow, w.partnersWindow, w.aboutWindow,
                            w.helpWindow, w.diagnosisWindow, w.newVersionWindow, w.partnerStrip, w.statisticsWindow})
        delete window;
    delete w.mainWindow; // with it the version check and the partner strip's timers
    w = AppWindows{};
}
