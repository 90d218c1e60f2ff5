#include "startup.h"

#include "app/ceapmodel.h"
#include "app/tform2.h"
#include "common/scaling.h"
#include "scoring/tform1.h"
#include "templates/tform10.h"
#include "templates/tform13.h"
#include "update/tform7.h"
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
    auto *form2 = new TForm2;
    w.form2 = form2;
    const auto ceapText = [form2] { return form2->memoText(); };

    auto *form1 = new TForm1(ceapText);
    w.form1 = form1;

    auto *form7 = new TForm7;
    w.form7 = form7;

    auto *form10 = new TForm10(folder, CeapLink{
                                           [form2](const QString &text) {
                                               if (auto *in = form2->findChild<QLineEdit *>(QStringLiteral("edCEAPIn")))
                                                   in->setText(text);
                                           },
                                           [form2] { return form2->model()->edCEAPCode(); },
                                           [form2] { return form2->model()->edCEAPOut(); },
                                       });
    w.form10 = form10;

    auto *form13 = new TForm13(form10);
    form10->setCreateDialog(form13);
    w.form13 = form13;

    // The version check belongs to the main window and ends with it.
    auto *notice = new UpdateNotice(folder, form7, form2);
    form2->setNewVersionGate([notice] { notice->ShowNewProgVersion(); });

    form2->setSideWindows(nullptr, form10);

    QObject::connect(form2, &TForm2::tessavalRequested, form1, [form1] { showFront(form1); });
    return w;
}

void destroyWindows(AppWindows &w)
{
    // the side windows first: the main window keeps no owning pointers to them
    for (QWidget *form : {w.form13, w.form10, w.form1, w.form3, w.form4, w.form5, w.form6, w.form7,
                          w.form9, w.form12})
        delete form;
    delete w.form2;
    w = AppWindows{};
}
