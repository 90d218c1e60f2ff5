#pragma once
// Creation of the program's windows, in the start order. The program, the snapshot tool and the
// benchmarks share it.

#include <QString>

class QWidget;
class MainWindow;

struct AppWindows {
    MainWindow *mainWindow = nullptr;
    QWidget *severityWindow = nullptr;    // severity scoring
    QWidget *partnersWindow = nullptr;
    QWidget *aboutWindow = nullptr;
    QWidget *helpWindow = nullptr;
    QWidget *diagnosisWindow = nullptr;   // diagnosis composer
    QWidget *newVersionWindow = nullptr;
    QWidget *partnerStrip = nullptr;
    QWidget *templatesPanel = nullptr;
    QWidget *statisticsWindow = nullptr;
    QWidget *newTemplateDialog = nullptr; // create-template dialog
};

// Creates every window, in the start order, with `folder` as the program's folder (templates,
// version file). Only the main window is shown by the caller.
AppWindows createWindows(const QString &folder);

// Destroys the windows made by createWindows.
void destroyWindows(AppWindows &windows);
