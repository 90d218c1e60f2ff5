#pragma once
// Creation of the program's windows, in the start order. The program, the snapshot tool and the
// benchmarks share it.

#include <QString>

class QWidget;
class MainWindow;

struct AppWindows {
    MainWindow *form2 = nullptr; // main window
    QWidget *form1 = nullptr;  // severity scoring
    QWidget *form3 = nullptr;  // partners
    QWidget *form4 = nullptr;  // about
    QWidget *form5 = nullptr;  // help
    QWidget *form6 = nullptr;  // diagnosis composer
    QWidget *form7 = nullptr;  // new version
    QWidget *form9 = nullptr;  // partner strip
    QWidget *form10 = nullptr; // templates panel
    QWidget *form12 = nullptr; // statistics
    QWidget *form13 = nullptr; // create-template dialog
};

// Creates every window, in the start order, with `folder` as the program's folder (templates,
// version file). Only the main window is shown by the caller.
AppWindows createWindows(const QString &folder);

// Destroys the windows made by createWindows.
void destroyWindows(AppWindows &windows);
