#pragma once
// Creation of the program's windows. The program, the snapshot tool and the benchmarks share it.
//
// At start only what the first screen and the start itself need is made: the main window (shown
// by the caller), the partner strip's timers and the version check's timer; the composer's template
// lists are read, and the own CEAP templates in the background (file errors are reported at start).
// Every other window is built the first time it is needed and kept until destroyWindows, so it
// keeps its state between showings; what it reads from files at creation was read at start and
// is handed to it when it is built.

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class MainWindow;

// A window built the first time it is asked for; the same window afterwards. Reading it (through
// the pointer conversion or ->) builds it.
class LazyWindow
{
public:
    LazyWindow() = default;
    explicit LazyWindow(std::function<QWidget *()> build);

    QWidget *get() const;
    operator QWidget *() const { return get(); }
    QWidget *operator->() const { return get(); }

    // The window when it has been built, else null; never builds it.
    QWidget *ifBuilt() const;
    // Deletes the window if it was built; it is not built again.
    void destroy();

private:
    struct Slot {
        std::function<QWidget *()> build;
        QPointer<QWidget> window;
    };
    std::shared_ptr<Slot> m_slot;
};

struct AppWindows {
    MainWindow *mainWindow = nullptr;
    LazyWindow severityWindow;    // severity scoring
    LazyWindow partnersWindow;
    LazyWindow aboutWindow;
    LazyWindow helpWindow;
    LazyWindow diagnosisWindow;   // diagnosis composer
    LazyWindow newVersionWindow;
    LazyWindow partnerStrip;      // built when the strip is first prepared, half a second after start
    LazyWindow templatesPanel;
    LazyWindow statisticsWindow;
    LazyWindow newTemplateDialog; // create-template dialog
};

// Makes the main window and what the start needs, with `folder` as the program's folder
// (templates, version file); the other windows are built when first needed. Only the main window
// is shown, by the caller. `stepDone`, when given, is called with a short name after each step.
// `readOnlyProgramFolder`, when given, is the program's own folder that cannot be written: the
// templates there are shown until the first change copies them into `folder`.
AppWindows createWindows(const QString &folder, const std::function<void(const char *step)> &stepDone = {},
                         const QString &readOnlyProgramFolder = QString());

// Destroys the windows made so far.
void destroyWindows(AppWindows &windows);
