#include "startup.h"

#include "ceap/ceapmodel.h"
#include "ceap/mainwindow.h"
#include "common/datafolder.h"
#include "common/desktopsetup.h"
#include "common/scaling.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/banners.h"
#include "info/partnerstripdriver.h"
#include "info/statisticswindow.h"
#include "info/partnerswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "severity/severitywindow.h"
#include "templates/templatespanel.h"
#include "templates/newtemplatedialog.h"
#include "update/newversionwindow.h"
#include "update/updatenotice.h"

#include <QObject>
#include <QPointer>

LazyWindowBase::LazyWindowBase(std::function<QWidget *()> build) : m_slot(std::make_shared<Slot>())
{
    m_slot->build = std::move(build);
}

QWidget *LazyWindowBase::window() const
{
    if (!m_slot)
        return nullptr;
    if (!m_slot->window && m_slot->build) {
        m_slot->window = m_slot->build();
        m_slot->build = nullptr; // built once: a window deleted from outside stays gone
    }
    return m_slot->window;
}

QWidget *LazyWindowBase::ifBuilt() const
{
    return m_slot ? m_slot->window.data() : nullptr;
}

void LazyWindowBase::destroy()
{
    if (!m_slot)
        return;
    m_slot->build = nullptr;
    delete m_slot->window.data();
}

namespace {

// Shows a window that does not block the others, or brings it to the front.
void showFront(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

void report(const std::function<void(const char *)> &stepDone, const char *step)
{
    if (stepDone)
        stepDone(step);
}

} // namespace

AppWindows createWindows(const QString &folder, const std::function<void(const char *)> &stepDone,
                         const QString &readOnlyProgramFolder)
{
    AppWindows w;
    // The windows of a fixed size get a fixed frame; the composer, the statistics window and the
    // borderless side windows do not.
    using DesktopSetup::withFixedFrame;
    auto *mainWindow = withFixedFrame(new MainWindow([](QWidget *main) { installBanners(main); }));
    w.mainWindow = mainWindow;
    // The program's icon once the window is on the screen (the window system converts every size
    // of it), and only then: a window made before it would be handed the icon twice.
    QObject::connect(mainWindow, &MainWindow::firstPainted, mainWindow, &DesktopSetup::giveWindowsTheIcon,
                     Qt::QueuedConnection);
    report(stepDone, "main window");
    // The severity window and the composer show the main window's code lines as they change.
    CeapModel *ceap = mainWindow->model();

    w.severityWindow = LazyWindow<SeverityWindow>([ceap] {
        auto *severity = withFixedFrame(new SeverityWindow(ceap->ceapText()));
        QObject::connect(ceap, &CeapModel::ceapTextChanged, severity, &SeverityWindow::setCeapText);
        return severity;
    });
    w.partnersWindow = LazyWindow<PartnersWindow>([] { return withFixedFrame(new PartnersWindow); });
    w.aboutWindow = LazyWindow<AboutWindow>([] { return withFixedFrame(new AboutWindow); });
    w.helpWindow = LazyWindow<HelpWindow>([] { return withFixedFrame(new HelpWindow); });

    // The CEAP templates and the composer's share their folder: a read-only program folder's
    // templates are copied together at the first change of either.
    const auto templatesFolder = std::make_shared<DataFolder::TemplatesFolder>(
        folder, readOnlyProgramFolder,
        QStringList{CeapTemplates::fileName()} + DiagnosisTemplates::fileFilters(DiagnosisWindow::templatePanelNames()),
        CeapTemplates::fileName());

    // While the panel or the composer changes the templates files (waiting for another copy of
    // the program, or for a slow disk), the partner strip and the version check hold their timers'
    // work until the change has ended: nothing else acts in the middle of it. Set below.
    const auto changeRunning = std::make_shared<std::function<void(bool)>>([](bool) {});
    const auto announce = [changeRunning](bool running) { (*changeRunning)(running); };

    // The composer's template lists are read at start; the window shows them when it is built.
    w.diagnosisWindow = LazyWindow<DiagnosisWindow>(
        [ceap, templatesFolder, lists = DiagnosisWindow::readTemplateLists(*templatesFolder), announce] {
            auto *composer = new DiagnosisWindow(ceap->ceapText(), templatesFolder, lists);
            QObject::connect(ceap, &CeapModel::ceapTextChanged, composer, &DiagnosisWindow::setCeapText);
            QObject::connect(composer, &DiagnosisWindow::changeRunning, composer, announce);
            return composer;
        });
    report(stepDone, "composer's template lists");

    w.newVersionWindow = LazyWindow<NewVersionWindow>([] { return withFixedFrame(new NewVersionWindow); });

    const LazyWindow partnersWindow = w.partnersWindow;
    w.partnerStrip = LazyWindow<PartnerStrip>([mainWindow, partnersWindow] {
        auto *strip = new PartnerStrip(mainWindow);
        QObject::connect(strip, &PartnerStrip::partnersRequested, mainWindow, [partnersWindow] { partnersWindow->exec(); });
        return strip;
    });

    // The own CEAP templates are read at start in the background, so that a big file does not hold
    // the main window up; a file that cannot be read is reported at start. The panel shows them
    // when the templates toggle first needs it.
    CeapLink link{[ceap](const QString &selection) { ceap->applyTemplate(selection); },
                  [ceap] { return ceap->currentSelection(); },
                  [ceap] { return ceap->currentCodeWithoutDate(); }};
    w.newTemplateDialog = LazyWindow<NewTemplateDialog>([] { return withFixedFrame(new NewTemplateDialog); });
    w.templatesPanel = LazyWindow<TemplatesPanel>(
        [templatesFolder, reader = TemplatesPanel::startReadingOwnTemplates(templatesFolder), link,
         createDialog = w.newTemplateDialog, announce]() mutable {
            auto *panel = new TemplatesPanel(TemplatesPanel::ownTemplatesRead(templatesFolder, *reader), std::move(link));
            panel->setCreateDialogSource([createDialog] { return createDialog.get(); });
            QObject::connect(panel, &TemplatesPanel::changeRunning, panel, announce);
            return panel;
        });
    report(stepDone, "templates file");

    w.statisticsWindow = LazyWindow<StatisticsWindow>([] { return new StatisticsWindow; });

    const LazyWindow templatesPanel = w.templatesPanel;

    // The version check belongs to the main window and ends with it.
    const LazyWindow newVersionWindow = w.newVersionWindow;
    auto *notice = new UpdateNotice(folder, [newVersionWindow] { return newVersionWindow.get(); }, mainWindow);
    QObject::connect(mainWindow, &MainWindow::outputCommandStarts, notice, &UpdateNotice::showIfNewVersion);

    // The partner strip slides out beside the main window; its timers belong to the main window
    // and run from start.
    const LazyWindow partnerStrip = w.partnerStrip;
    auto *strip = new PartnerStripDriver(
        mainWindow,
        [mainWindow, partnerStrip, templatesPanel] {
            QWidget *built = partnerStrip.get();
            mainWindow->setSideWindows(built, templatesPanel.ifBuilt());
            return built;
        },
        mainWindow->docking(), mainWindow);
    QObject::connect(mainWindow, &MainWindow::partnerStripRequested, strip, &PartnerStripDriver::startSlideOut);
    *changeRunning = [notice = QPointer<UpdateNotice>(notice), strip = QPointer<PartnerStripDriver>(strip),
                      changes = 0](bool running) mutable {
        changes += running ? 1 : -1;
        if (notice)
            notice->hold(changes > 0);
        if (strip)
            strip->hold(changes > 0);
    };
    mainWindow->setTemplatesPanelSource([mainWindow, partnerStrip, templatesPanel] {
        QWidget *built = templatesPanel.get();
        mainWindow->setSideWindows(partnerStrip.ifBuilt(), built);
        return built;
    });

    const LazyWindow helpWindow = w.helpWindow;
    const LazyWindow aboutWindow = w.aboutWindow;
    const LazyWindow severityWindow = w.severityWindow;
    const LazyWindow diagnosisWindow = w.diagnosisWindow;
    const LazyWindow statisticsWindow = w.statisticsWindow;
    QObject::connect(mainWindow, &MainWindow::helpRequested, mainWindow, [helpWindow] { helpWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::aboutRequested, mainWindow, [aboutWindow] { aboutWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::partnersRequested, mainWindow, [partnersWindow] { partnersWindow->exec(); });
    QObject::connect(mainWindow, &MainWindow::severityRequested, mainWindow,
                     [severityWindow] { showFront(severityWindow); });
    QObject::connect(mainWindow, &MainWindow::diagnosisRequested, mainWindow, [diagnosisWindow] {
        // without blocking the main window, centred, in its normal state
        QWidget *window = diagnosisWindow;
        window->showNormal();
        Scaling::centreOnScreen(window);
        window->raise();
        window->activateWindow();
    });
    QObject::connect(mainWindow, &MainWindow::statisticsRequested, mainWindow,
                     [statisticsWindow] { statisticsWindow->showStatistics(); });
    report(stepDone, "timers and links");
    return w;
}

void destroyWindows(AppWindows &w)
{
    // the side windows first: the main window keeps no owning pointers to them
    w.newTemplateDialog.destroy();
    const std::initializer_list<LazyWindowBase *> windows = {
        &w.templatesPanel, &w.severityWindow, &w.partnersWindow,   &w.aboutWindow,      &w.helpWindow,
        &w.diagnosisWindow, &w.newVersionWindow, &w.partnerStrip, &w.statisticsWindow};
    for (LazyWindowBase *window : windows)
        window->destroy();
    delete w.mainWindow; // with it the version check and the partner strip's timers
    w = AppWindows{};
}
