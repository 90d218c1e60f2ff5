#include "startup.h"

#include "app/tform2.h"

AppWindows createWindows(const QString &folder)
{
    Q_UNUSED(folder);
    AppWindows w;
    w.form2 = new TForm2;
    return w;
}

void destroyWindows(AppWindows &w)
{
    for (QWidget *form : {w.form1, w.form3, w.form4, w.form5, w.form6, w.form7, w.form9, w.form10,
                          w.form12, w.form13})
        delete form;
    delete w.form2;
    w = AppWindows{};
}
