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

class AboutWindow;
class DiagnosisWindow;
class HelpWindow;
class MainWindow;
class NewTemplateDialog;
class NewVersionWindow;
class PartnerStrip;
class PartnersWindow;
class QWidget;
class SeverityWindow;
class StatisticsWindow;
class TemplatesPanel;

// A window built the first time it is asked for; the same window afterwards. Copies share the
// window.
class LazyWindowBase
{
public:
    // The window when it has been built, else null; never builds it.
    QWidget *ifBuilt() const;
    // Deletes the window if it was built; it is not built again.
    void destroy();

protected:
    LazyWindowBase() = default;
    explicit LazyWindowBase(std::function<QWidget *()> build);
    // Builds the window the first time.
    QWidget *window() const;

private:
    struct Slot {
        std::function<QWidget *()> build;
        QPointer<QWidget> window;
    };
    std::shared_ptr<Slot> m_slot;
};

// The same for a window of the class `Window`. Reading it (through get(), the pointer conversion
// or ->) builds it.
template <class Window>
class LazyWindow : public LazyWindowBase
{
public:
    LazyWindow() = default;
    explicit LazyWindow(std::function<Window *()> build) : LazyWindowBase(std::move(build)) {}

    Window *get() const { return static_cast<Window *>(window()); }
    operator Window *() const { return get(); }
    Window *operator->() const { return get(); }
    Window *ifBuilt() const { return static_cast<Window *>(LazyWindowBase::ifBuilt()); }
};

struct AppWindows {
    MainWindow *mainWindow = nullptr;
    LazyWindow<SeverityWindow> severityWindow;
    LazyWindow<PartnersWindow> partnersWindow;
    LazyWindow<AboutWindow> aboutWindow;
    LazyWindow<HelpWindow> helpWindow;
    LazyWindow<DiagnosisWindow> diagnosisWindow;  // diagnosis composer
    LazyWindow<NewVersionWindow> newVersionWindow;
    LazyWindow<PartnerStrip> partnerStrip;        // built when the strip is first prepared, half a second after start
    LazyWindow<TemplatesPanel> templatesPanel;
    LazyWindow<StatisticsWindow> statisticsWindow;
    LazyWindow<NewTemplateDialog> newTemplateDialog; // create-template dialog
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
