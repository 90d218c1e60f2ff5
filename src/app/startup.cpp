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

#include <QLineEdit>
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
    auto *form2 = new MainWindow([](QWidget *main) { installBanners(main); });
    w.form2 = form2;
    const auto ceapText = [form2] { return form2->memoText(); };

    auto *form1 = new SeverityWindow(ceapText);
    w.form1 = form1;
    auto *form3 = new PartnersWindow;
    w.form3 = form3;
    auto *form4 = new AboutWindow;
    w.form4 = form4;
    auto *form5 = new HelpWindow;
    w.form5 = form5;

    auto *form6 = new DiagnosisWindow(ceapText, folder);
    w.form6 = form6;

    auto *form7 = new NewVersionWindow;
    w.form7 = form7;
    auto *form9 = new PartnerStrip(form2);
    w.form9 = form9;

    auto *form10 = new TemplatesPanel(folder, CeapLink{
                                           [form2](const QString &text) {
                                               if (auto *in = form2->findChild<QLineEdit *>(QStringLiteral("edCEAPIn")))
                                                   in->setText(text);
                                           },
                                           [form2] { return form2->model()->edCEAPCode(); },
                                           [form2] { return form2->model()->edCEAPOut(); },
                                       });
    w.form10 = form10;

    auto *form12 = new StatisticsWindow;
    w.form12 = form12;

    auto *form13 = new NewTemplateDialog(form10);
    form10->setCreateDialog(form13);
    w.form13 = form13;

    // The version check belongs to the main window and ends with it.
    auto *notice = new UpdateNotice(folder, form7, form2);
    form2->setNewVersionGate([notice] { notice->showIfNewVersion(); });

    // The partner strip slides out beside the main window; its timers belong to the main window.
    auto *strip = new PartnerStripDriver(form2, form9, form2);
    QObject::connect(form2, &MainWindow::lHeadingClicked, strip, &PartnerStripDriver::startSlideOut);
    form2->setSideWindows(form9, form10);

    QObject::connect(form2, &MainWindow::helpRequested, form5, [form5] { form5->exec(); });
    QObject::connect(form2, &MainWindow::aboutRequested, form4, [form4] { form4->exec(); });
    QObject::connect(form2, &MainWindow::choiseRequested, form3, [form3] { form3->exec(); });
    QObject::connect(form9, &PartnerStrip::partnersRequested, form3, [form3] { form3->exec(); });
    QObject::connect(form2, &MainWindow::tessavalRequested, form1, [form1] { showFront(form1); });
    QObject::connect(form2, &MainWindow::diagnosisRequested, form6, [form6] {
        // without blocking the main window, centred, in its normal state
        form6->showNormal();
        Scaling::centreOnScreen(form6);
        form6->raise();
        form6->activateWindow();
    });
    QObject::connect(form2, &MainWindow::statisticRequested, form12, [form12] { form12->showStatistics(); });
    return w;
}

void destroyWindows(AppWindows &w)
{
    // the side windows first: the main window keeps no owning pointers to them
    for (QWidget *form : {w.form13, w.form10, w.form1, w.form3, w.form4, w.form5, w.form6, w.form7,
                          w.form9, w.form12})
        delete form;
    delete w.form2; // with it the version check and the partner strip's timers
    w = AppWindows{};
}
